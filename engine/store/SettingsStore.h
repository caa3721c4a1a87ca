#pragma once
// The device's key-value settings store. A key holds either a 32-bit integer or a text; the two are kept
// apart the way a phone's store keeps them: GetInt of a key that holds a text answers the default, and so
// does GetString of a key that holds an integer. Setting either kind replaces whatever the key held.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

using SettingValue = std::variant<int32_t, std::string>;
using SettingEntries = std::map<std::string, SettingValue, std::less<>>;

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int32_t value) { Set(key, SettingValue{value}); }
    void SetString(std::string_view key, std::string_view value) { Set(key, SettingValue{std::string(value)}); }
    bool HasKey(std::string_view key) const { return Find(key).has_value(); }

    virtual std::optional<SettingValue> Find(std::string_view key) const = 0;
    virtual void Set(std::string_view key, SettingValue value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Makes pending writes durable now (writes that could not reach storage are tried again).
    virtual void Flush() = 0;
    // Saves pending writes where an app crash cannot lose them; a store may leave them exposed to a power cut
    // for a short while (the game commits at the end of every frame and flushes where it must not lose them).
    virtual void Commit() { Flush(); }
    // Every key with its value, in key order.
    virtual SettingEntries Entries() const = 0;
};

// "7" for an integer, the text itself for a text.
std::string ToString(const SettingValue& value);

}  // namespace eng
