/*
 * Keeps settings in an ordered map whose transparent comparison lets lookups take a string_view; a
 * std::string key is built just when Set inserts a new one.
 */
#include "engine/store/MemorySettingsStore.h"

namespace eng {

std::optional<SettingValue> MemorySettingsStore::Find(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

void MemorySettingsStore::Set(std::string_view key, SettingValue value) {
    auto it = entries_.find(key);
    if (it == entries_.end())
        entries_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

void MemorySettingsStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    // Deleting an absent key does nothing.
    if (it != entries_.end()) entries_.erase(it);
}

}  // namespace eng
