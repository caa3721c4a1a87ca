#include "engine/store/SettingsJson.h"

#include <cstdint>

#include "engine/core/Log.h"

namespace eng {

nlohmann::json SettingsJson::Dump(const SettingsStore& store) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : store.Entries()) {
        if (const auto* number = std::get_if<int32_t>(&value))
            out[key] = *number;
        else
            out[key] = std::get<std::string>(value);
    }
    return out;
}

bool SettingsJson::Set(SettingsStore& store, std::string_view key, const nlohmann::json& value) {
    if (value.is_string()) {
        store.SetString(key, value.get<std::string>());
        return true;
    }
    if (value.is_number_integer()) {
        bool fits = value.is_number_unsigned() ? value.get<uint64_t>() <= uint64_t(INT32_MAX)
                                               : value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
        if (fits) {
            store.SetInt(key, int32_t(value.get<int64_t>()));
            return true;
        }
    }
    Log::Error("Setting \"" + std::string(key) + "\" takes a 32-bit integer or a string, not " + value.dump());
    return false;
}

}  // namespace eng
