// A key-value store that lives only in memory; the base of the file store.
#pragma once

#include <utility>

#include "core/KeyValueStore.h"

namespace eng {

// Serves reads from a single map and sends both setters through put, which updates the map before
// calling notifyWrite. Reading a missing key returns the caller's default and does not store it.
// flush and endOfTick do nothing at this level.
class MemoryKeyValueStore : public KeyValueStore {
  public:
    MemoryKeyValueStore() = default;
    explicit MemoryKeyValueStore(KeyValueMap values) : values_(std::move(values)) {}

    int getInteger(const std::string& key, int defaultValue) const override {
        const auto it = values_.find(key);
        return it == values_.end() ? defaultValue : asInteger(it->second);
    }
    bool getBool(const std::string& key, bool defaultValue) const override {
        const auto it = values_.find(key);
        return it == values_.end() ? defaultValue : asBool(it->second);
    }
    void setInteger(const std::string& key, int value) override { put(key, value); }
    void setBool(const std::string& key, bool value) override { put(key, value); }

    void flush() override {}
    void endOfTick() override {}

    const KeyValueMap& values() const { return values_; }

  protected:
    // Returns whether the stored value (or its type) changed.
    bool put(const std::string& key, KeyValue value) {
        auto [it, inserted] = values_.try_emplace(key, value);
        // Compare before the assignment below, or an overwrite would look unchanged. try_emplace
        // leaves an existing entry alone, so the old value is still here; for a new key, inserted
        // alone reports the change.
        const bool changed = inserted || it->second != value;
        it->second = value;
        // Runs even when the value stayed the same.
        notifyWrite(key, value);
        return changed;
    }

  private:
    KeyValueMap values_;
};

}  // namespace eng
