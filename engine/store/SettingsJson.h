#pragma once
// Stored settings as JSON, for tools such as the headless runner: integers become JSON numbers and texts
// JSON strings, so a dump tells "5" from 5 the way the store does.
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/store/SettingsStore.h"

namespace eng {

class SettingsJson {
public:
    // {"CoinOfString": "1200", "XLevel": 4, ...} in key order.
    static nlohmann::json Dump(const SettingsStore& store);
    // A whole number that fits 32 bits is stored as an integer, a string as a text. Anything else is refused
    // with an error in the log and the store is left as it was.
    static bool Set(SettingsStore& store, std::string_view key, const nlohmann::json& value);
};

}  // namespace eng
