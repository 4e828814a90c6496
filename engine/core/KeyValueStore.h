// The game's persistent settings and progress: integers and booleans by name.
// Implementations: MemoryKeyValueStore (tests) and FileKeyValueStore (the device).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>

namespace eng {

using KeyValue = std::variant<int, bool>;
using KeyValueMap = std::map<std::string, KeyValue>;

// "true"/"false" for booleans, decimal for integers.
std::string valueText(const KeyValue& value);

// Reading a key as the other type converts rather than failing, so a flag once
// stored as 0/1 still reads back: a boolean reads as the integer 1 or 0, and an
// integer reads as the boolean `value != 0`. Writing replaces the stored type.
int asInteger(const KeyValue& value);
bool asBool(const KeyValue& value);

class KeyValueStore {
  public:
    using WriteObserver = std::function<void(const std::string& key, const std::string& valueText)>;

    virtual ~KeyValueStore() = default;

    virtual int getInteger(const std::string& key, int defaultValue) const = 0;
    virtual void setInteger(const std::string& key, int value) = 0;
    virtual bool getBool(const std::string& key, bool defaultValue) const = 0;
    virtual void setBool(const std::string& key, bool value) = 0;

    // Saves pending writes now.
    virtual void flush() = 0;
    // Called by the director once at the end of every tick.
    virtual void endOfTick() = 0;

    // Sees every set, after the value is stored, whether or not the value changed.
    void setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

  protected:
    void notifyWrite(const std::string& key, const KeyValue& value) const;

  private:
    WriteObserver observer_;
};

}  // namespace eng
