#pragma once
// The store the whole game talks to. Starts as an in-memory store; the app swaps in the device's file store
// at start-up and tests swap in a fresh memory store.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/SettingsStore.h"
#include "engine/store/SqliteSettingsStore.h"

namespace eng {

class PlayerPrefs {
public:
    static void Use(std::shared_ptr<SettingsStore> store);
    // The game's start-up: the SQLite store at `file`, with the device id kept in the same folder.
    static void UseDeviceStore(const std::filesystem::path& file, SqliteSettingsStore::Options options = {});
    static SettingsStore& Current();
    static std::shared_ptr<SettingsStore> Shared();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0) {
        return Current().GetInt(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Current().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, int32_t value) { Current().SetInt(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Current().HasKey(key); }
    static void DeleteKey(std::string_view key) { Current().DeleteKey(key); }
    static void Flush() { Current().Flush(); }
    static void Commit() { Current().Commit(); }
    static SettingEntries Entries() { return Current().Entries(); }
};

}  // namespace eng
