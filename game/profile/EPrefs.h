#pragma once
// Developer-only settings. The product has no developer store, so every read answers its fixed default
// (false, -1, -1.0, empty text) and every write is dropped. A developer build hands in a store of its own.
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/SettingsStore.h"

namespace golf {

class EPrefs {
public:
    static bool GetBool(std::string_view key);
    static int GetInt(std::string_view key);
    static float GetFloat(std::string_view key);
    static std::string GetString(std::string_view key);

    static void SetBool(std::string_view key, bool value);
    static void SetInt(std::string_view key, int value);
    static void SetFlot(std::string_view key, float value);
    static void SetFlot(std::string_view key, std::string_view value);

    // nullptr (the product) turns developer settings off again.
    static void UseDeveloperStore(std::shared_ptr<eng::SettingsStore> store);
};

}  // namespace golf
