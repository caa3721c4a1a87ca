/*
 * Turns a store's entries into one JSON object, keeping integers and texts distinct; an empty
 * store gives {} rather than null.
 */
#include "engine/store/SettingsJson.h"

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

}  // namespace eng
