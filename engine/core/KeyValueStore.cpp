// Value conversions and write notification shared by every key-value store.
#include "core/KeyValueStore.h"

namespace eng {

std::string valueText(const KeyValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    // The variant has two alternatives, so once bool is ruled out the value is an int; a third
    // type would make std::get throw here and in the conversions below.
    return std::to_string(std::get<int>(value));
}

int asInteger(const KeyValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
    return std::get<int>(value);
}

bool asBool(const KeyValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag;
    return std::get<int>(value) != 0;
}

void KeyValueStore::notifyWrite(const std::string& key, const KeyValue& value) const {
    // Calling an empty std::function throws, so the check comes first.
    if (observer_) observer_(key, valueText(value));
}

}  // namespace eng
