#pragma once
// A settings store that lives only as long as the process: the default store, and the one tests use.
#include "engine/store/SettingsStore.h"

namespace eng {

class MemorySettingsStore final : public SettingsStore {
public:
    MemorySettingsStore() = default;
    explicit MemorySettingsStore(SettingEntries entries) : entries_(std::move(entries)) {}

    std::optional<SettingValue> Find(std::string_view key) const override;
    void Set(std::string_view key, SettingValue value) override;
    void DeleteKey(std::string_view key) override;
    void Flush() override {}
    SettingEntries Entries() const override { return entries_; }

private:
    SettingEntries entries_;
};

}  // namespace eng
