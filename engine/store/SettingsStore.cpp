/*
 * Implements the typed reads on top of the virtual Find, so a store supplies just the variant and
 * the kind check lives here.
 */
#include "engine/store/SettingsStore.h"

namespace eng {

int32_t SettingsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    auto value = Find(key);
    // No conversion is tried: a key holding the text "5" answers defaultValue, as an absent key
    // does.
    if (value && std::holds_alternative<int32_t>(*value)) return std::get<int32_t>(*value);
    return defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto value = Find(key);
    if (value && std::holds_alternative<std::string>(*value)) return std::get<std::string>(std::move(*value));
    return std::string(defaultValue);
}

std::string ToString(const SettingValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

}  // namespace eng
