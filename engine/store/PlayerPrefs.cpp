#include "engine/store/PlayerPrefs.h"

#include "engine/store/MemorySettingsStore.h"

namespace eng {
namespace {
std::shared_ptr<SettingsStore>& Slot() {
    static std::shared_ptr<SettingsStore> store = std::make_shared<MemorySettingsStore>();
    return store;
}
}  // namespace

void PlayerPrefs::Use(std::shared_ptr<SettingsStore> store) {
    Slot() = store ? std::move(store) : std::make_shared<MemorySettingsStore>();
}

SettingsStore& PlayerPrefs::Current() { return *Slot(); }
std::shared_ptr<SettingsStore> PlayerPrefs::Shared() { return Slot(); }

}  // namespace eng
