/*
 * Passes each read and write to one process-wide store, which is null until UseDeveloperStore sets
 * it. Each call checks for the store, so it can be swapped or removed between calls.
 */
#include "game/profile/EPrefs.h"

#include <cstdlib>

#include "engine/core/Format.h"

namespace golf {
namespace {
std::shared_ptr<eng::SettingsStore>& Developer() {
    static std::shared_ptr<eng::SettingsStore> store;
    return store;
}
}  // namespace

void EPrefs::UseDeveloperStore(std::shared_ptr<eng::SettingsStore> store) { Developer() = std::move(store); }

bool EPrefs::GetBool(std::string_view key) { return Developer() && Developer()->GetInt(key, 0) != 0; }
// A missing key also answers -1, so callers cannot tell it from a stored -1.
int EPrefs::GetInt(std::string_view key) { return Developer() ? Developer()->GetInt(key, -1) : -1; }

float EPrefs::GetFloat(std::string_view key) {
    if (!Developer() || !Developer()->HasKey(key)) return -1.0f;
    std::string text = Developer()->GetString(key);
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    // The whole text must be a number: "2.5" reads as 2.5, while "2.5x" and empty text give -1.
    return end != text.c_str() && *end == '\0' ? value : -1.0f;
}

std::string EPrefs::GetString(std::string_view key) { return Developer() ? Developer()->GetString(key) : ""; }

void EPrefs::SetBool(std::string_view key, bool value) {
    if (Developer()) Developer()->SetInt(key, value ? 1 : 0);
}
void EPrefs::SetInt(std::string_view key, int value) {
    if (Developer()) Developer()->SetInt(key, value);
}
void EPrefs::SetFlot(std::string_view key, float value) {
    // Floats are kept as text, which is the form GetFloat parses.
    if (Developer()) Developer()->SetString(key, eng::Format::Plain(value));
}
void EPrefs::SetFlot(std::string_view key, std::string_view value) {
    // Stored unchecked; text that is not a number makes GetFloat answer -1.
    if (Developer()) Developer()->SetString(key, value);
}

}  // namespace golf
