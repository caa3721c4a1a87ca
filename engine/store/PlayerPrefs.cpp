/*
 * Keeps one process-wide settings store in a function-local slot, which the static accessors read
 * and Use replaces.
 */
#include "engine/store/PlayerPrefs.h"

#include "engine/services/Device.h"
#include "engine/store/MemorySettingsStore.h"

namespace eng {
namespace {
std::shared_ptr<SettingsStore>& Slot() {
    static std::shared_ptr<SettingsStore> store = std::make_shared<MemorySettingsStore>();
    return store;
}
}  // namespace

void PlayerPrefs::Use(std::shared_ptr<SettingsStore> store) {
    // Null selects a fresh memory store, so Current has a store to dereference.
    Slot() = store ? std::move(store) : std::make_shared<MemorySettingsStore>();
}

void PlayerPrefs::UseDeviceStore(const std::filesystem::path& file, SqliteSettingsStore::Options options) {
    // A bare file name has no parent path, so the current folder is used.
    Device::UseFolder(file.has_parent_path() ? file.parent_path() : std::filesystem::current_path());
    Use(std::make_shared<SqliteSettingsStore>(file, options));
}

SettingsStore& PlayerPrefs::Current() { return *Slot(); }
std::shared_ptr<SettingsStore> PlayerPrefs::Shared() { return Slot(); }

}  // namespace eng
