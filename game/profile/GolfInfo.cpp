/*
 * Reads and writes the player's saved profile in PlayerPrefs, mostly as one getter and setter per
 * key with a default for new players. Cash is the exception: it is kept as text, and AddCash and
 * SubtractCash parse it, check the sum and write it back. Getters do not save their defaults, and
 * setters store what they are given without a range check.
 */
#include "game/profile/GolfInfo.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/Device.h"
#include "engine/store/PlayerPrefs.h"
#include "game/profile/PrefKeys.h"

namespace golf {

using eng::PlayerPrefs;
using K = PrefKeys;

// The version is part of the key, so changing it makes the saved ball skin unreadable and the
// default 0 applies. The string is built during static initialisation, so static initialisers in
// other files must not rely on it.
const std::string GolfInfo::prefsBallSkinKey = std::string(prefsVersion) + "ballskin";

bool GolfInfo::ShowAds() { return PlayerPrefs::HasKey(K::NoAds); }
int GolfInfo::AdNumber() { return PlayerPrefs::GetInt(K::AdTrigger, 0); }
void GolfInfo::SetAdNumber(int value) { PlayerPrefs::SetInt(K::AdTrigger, value); }

std::string GolfInfo::CoinOfString() {
    // Without a saved balance the older cash amount is used, with a space in front: " 150" for a
    // new player.
    return PlayerPrefs::GetString(K::CoinOfString, " " + eng::Format::Plain(GetStarAmount()));
}
void GolfInfo::SetCoinOfString(std::string_view value) { PlayerPrefs::SetString(K::CoinOfString, value); }
// Read only as the starting balance; cash changes go to the text key and leave this one untouched.
int GolfInfo::GetStarAmount() { return PlayerPrefs::GetInt(K::LegacyCash, 150); }

// Empty when the text does not parse, so a damaged balance is not mistaken for zero. Callers must
// handle that case before using the value.
std::optional<int64_t> GolfInfo::Cash() {
    std::string text = CoinOfString();
    auto value = eng::Format::ParseInt64(text);
    if (!value) eng::Log::Error("Cash balance \"" + text + "\" is not a whole number");
    return value;
}

// Text holds the full 64-bit range, which an int preference could not.
void GolfInfo::SetCash(int64_t value) { SetCoinOfString(eng::Format::Plain(value)); }

// Returns the new balance, or empty with nothing written when the old one is unreadable or the sum
// overflows. A negative amount lowers the balance, and there is no floor: 100 plus -150 stores
// -50.
std::optional<int64_t> GolfInfo::AddCash(int64_t amount) {
    auto balance = Cash();
    if (!balance) return std::nullopt;
    int64_t total;
    // Signed overflow is undefined in C++, so the builtin reports it instead: the largest int64
    // plus 1 ends here, not as a wrapped negative balance.
    if (__builtin_add_overflow(*balance, amount, &total)) {
        eng::Log::Error("Cash balance " + eng::Format::Plain(*balance) + " cannot take " + eng::Format::Plain(amount) +
                        " more; left unchanged");
        return std::nullopt;
    }
    SetCash(total);
    return total;
}

std::optional<int64_t> GolfInfo::SubtractCash(int64_t amount) {
    // The smallest int64 has no positive counterpart, so it must be turned away before the
    // negation below.
    if (amount == INT64_MIN) {
        eng::Log::Error("Cash cannot be reduced by " + eng::Format::Plain(amount) + "; left unchanged");
        return std::nullopt;
    }
    return AddCash(-amount);
}

int GolfInfo::GemAmount() { return PlayerPrefs::GetInt(K::GemAmount, 0); }
void GolfInfo::SetGemAmount(int value) { PlayerPrefs::SetInt(K::GemAmount, value); }
int GolfInfo::CrownAmount() { return PlayerPrefs::GetInt(K::CrownBalance, 0); }
void GolfInfo::SetCrownAmount(int value) { PlayerPrefs::SetInt(K::CrownBalance, value); }

std::string GolfInfo::UserName() {
    // Looks at the stored type as well, so a value that is not text counts as no name.
    auto stored = PlayerPrefs::Current().Find(K::PlayerUserName);
    if (stored && std::holds_alternative<std::string>(*stored)) return std::get<std::string>(*stored);
    // The guest name is not saved, so two calls can give different names until SetUserName stores
    // one.
    return "Guest" + eng::Format::Plain(eng::Random::Range(22222, 999999));
}
void GolfInfo::SetUserName(std::string_view value) { PlayerPrefs::SetString(K::PlayerUserName, value); }

int GolfInfo::MapPage() { return PlayerPrefs::GetInt(K::MapPage, 0); }
void GolfInfo::SetMapPage(int value) { PlayerPrefs::SetInt(K::MapPage, value); }
// On by default: a new player reads 1 here, unlike the flags further down, which start at 0.
int GolfInfo::SoundInt() { return PlayerPrefs::GetInt(K::SoundFX, 1); }
void GolfInfo::SetSoundInt(int value) { PlayerPrefs::SetInt(K::SoundFX, value); }
// The key's presence alone decides; even a stored 0 counts as unlocked.
bool GolfInfo::UnlockAll() { return PlayerPrefs::HasKey(K::UnlockAll); }
int GolfInfo::AvatarNum() { return PlayerPrefs::GetInt(K::AvatarInt, 0); }
void GolfInfo::SetAvatarNum(int value) { PlayerPrefs::SetInt(K::AvatarInt, value); }
// Levels start at 1, while the points below start at 0.
int GolfInfo::XLevel() { return PlayerPrefs::GetInt(K::XLevel, 1); }
void GolfInfo::SetXLevel(int value) { PlayerPrefs::SetInt(K::XLevel, value); }
// Saved separately from the level number, so code that changes one must also set the other to keep
// them in step.
std::string GolfInfo::XLevelString() { return PlayerPrefs::GetString(K::XLevelString, "Beginner"); }
void GolfInfo::SetXLevelString(std::string_view value) { PlayerPrefs::SetString(K::XLevelString, value); }
int GolfInfo::XPoint() { return PlayerPrefs::GetInt(K::XPoints, 0); }
void GolfInfo::SetXPoint(int value) { PlayerPrefs::SetInt(K::XPoints, value); }
int GolfInfo::MaxPoint() { return PlayerPrefs::GetInt(K::MaxPoints, 0); }
void GolfInfo::SetMaxPoint(int value) { PlayerPrefs::SetInt(K::MaxPoints, value); }
std::string GolfInfo::PlayerLevelType() { return PlayerPrefs::GetString(K::RankString, "Amateur"); }
void GolfInfo::SetPlayerLevelType(std::string_view value) { PlayerPrefs::SetString(K::RankString, value); }
// A player without an id reads as the text "None", not as empty, so a test for empty text would
// miss it.
std::string GolfInfo::PlayerId() { return PlayerPrefs::GetString(K::PlayerId, "None"); }
void GolfInfo::SetPlayerId(std::string_view value) { PlayerPrefs::SetString(K::PlayerId, value); }
// The device's identifier is the fallback. As a function argument it is fetched on every call,
// even when an id is saved.
std::string GolfInfo::DeviceId() { return PlayerPrefs::GetString(K::DeviceId, eng::Device::UniqueIdentifier()); }
void GolfInfo::SetDeviceId(std::string_view value) { PlayerPrefs::SetString(K::DeviceId, value); }
// Empty until a continent has been saved.
std::string GolfInfo::UserContinent() { return PlayerPrefs::GetString(K::PlayerContinent, ""); }
void GolfInfo::SetUserContinent(std::string_view value) { PlayerPrefs::SetString(K::PlayerContinent, value); }
int GolfInfo::RaceScrollInt() { return PlayerPrefs::GetInt(K::RaceScrollInt, 0); }
void GolfInfo::SetRaceScrollInt(int value) { PlayerPrefs::SetInt(K::RaceScrollInt, value); }
int GolfInfo::ClosestScrollInt() { return PlayerPrefs::GetInt(K::ClosestScrollInt, 0); }
void GolfInfo::SetClosestScrollInt(int value) { PlayerPrefs::SetInt(K::ClosestScrollInt, value); }
// Uses the versioned key built above, where the other getters take theirs from PrefKeys.
int GolfInfo::CurrentBallSkin() { return PlayerPrefs::GetInt(prefsBallSkinKey, 0); }
void GolfInfo::SetCurrentBallSkin(int value) { PlayerPrefs::SetInt(prefsBallSkinKey, value); }
int GolfInfo::CurrentHoleEffects() { return PlayerPrefs::GetInt(K::HoleEffects, 0); }
void GolfInfo::SetCurrentHoleEffects(int value) { PlayerPrefs::SetInt(K::HoleEffects, value); }
int GolfInfo::CurrentEliminateEffects() { return PlayerPrefs::GetInt(K::EliminateEffects, 0); }
void GolfInfo::SetCurrentEliminateEffects(int value) { PlayerPrefs::SetInt(K::EliminateEffects, value); }
// An int that starts at 0, under its own key; setting the eliminate effect above does not change
// it.
int GolfInfo::EliminateBool() { return PlayerPrefs::GetInt(K::EliminateBool, 0); }
void GolfInfo::SetEliminateBool(int value) { PlayerPrefs::SetInt(K::EliminateBool, value); }
// Likewise separate from the chosen hole effect, so the two are saved by separate calls.
int GolfInfo::HoleEffectBool() { return PlayerPrefs::GetInt(K::HoleEffectBool, 0); }
void GolfInfo::SetHoleEffectBool(int value) { PlayerPrefs::SetInt(K::HoleEffectBool, value); }

}  // namespace golf
