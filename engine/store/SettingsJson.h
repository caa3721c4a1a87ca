#pragma once
// Stored settings as JSON, for tools such as the headless runner: integers become JSON numbers and texts
// JSON strings, so a dump tells "5" from 5 the way the store does.
#include <nlohmann/json.hpp>

#include "engine/store/SettingsStore.h"

namespace eng {

class SettingsJson {
public:
    // {"CoinOfString": "1200", "XLevel": 4, ...} in key order.
    static nlohmann::json Dump(const SettingsStore& store);
};

}  // namespace eng
