#pragma once
// Typed access to the most used profile keys. Nothing is cached: every read goes to the store, so what one
// scene writes the next one sees, and a read never creates a key. Getters carry the member's name, setters
// "Set" + the name; the read-only members (ShowAds, GetStarAmount, UnlockAll) have no setter.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace golf {

class GolfInfo {
public:
    static constexpr std::string_view prefsVersion = "v1";
    static const std::string prefsBallSkinKey;  // prefsVersion + "ballskin"
    // The profile's file on the device: DataFolder::Path(DataFolderName) / StoreFileName.
    static constexpr const char* DataFolderName = "golf";
    static constexpr const char* StoreFileName = "settings.sqlite";

    // True when ads have been removed ("noAds" present).
    static bool ShowAds();
    static int AdNumber();
    static void SetAdNumber(int value);

    // The cash balance as stored: decimal text, " 150" on a fresh install (note the blank), or the legacy
    // balance with a leading blank on an upgraded one.
    static std::string CoinOfString();
    static void SetCoinOfString(std::string_view value);
    static int GetStarAmount();  // the legacy balance, only the fallback of CoinOfString

    // The cash balance as a number; nullopt (and an error in the log) when the stored text is not one.
    static std::optional<int64_t> Cash();
    static void SetCash(int64_t value);
    // Parse, add, store with "{0}". Answers the new balance; when the stored text does not parse or the sum
    // would overflow, nothing is written and nullopt comes back.
    static std::optional<int64_t> AddCash(int64_t amount);
    static std::optional<int64_t> SubtractCash(int64_t amount);

    static int GemAmount();
    static void SetGemAmount(int value);
    static int CrownAmount();
    static void SetCrownAmount(int value);

    // The stored name, or a fresh "Guest<22222..999998>" drawn for this read alone and not stored.
    static std::string UserName();
    static void SetUserName(std::string_view value);

    static int MapPage();
    static void SetMapPage(int value);
    static int SoundInt();
    static void SetSoundInt(int value);
    static bool UnlockAll();
    static int AvatarNum();
    static void SetAvatarNum(int value);
    static int XLevel();
    static void SetXLevel(int value);
    static std::string XLevelString();
    static void SetXLevelString(std::string_view value);
    static int XPoint();
    static void SetXPoint(int value);
    static int MaxPoint();
    static void SetMaxPoint(int value);
    static std::string PlayerLevelType();
    static void SetPlayerLevelType(std::string_view value);
    static std::string PlayerId();
    static void SetPlayerId(std::string_view value);
    // The stored id, else the device's own identifier.
    static std::string DeviceId();
    static void SetDeviceId(std::string_view value);
    static std::string UserContinent();
    static void SetUserContinent(std::string_view value);
    static int RaceScrollInt();
    static void SetRaceScrollInt(int value);
    static int ClosestScrollInt();
    static void SetClosestScrollInt(int value);
    static int CurrentBallSkin();
    static void SetCurrentBallSkin(int value);
    static int CurrentHoleEffects();
    static void SetCurrentHoleEffects(int value);
    static int CurrentEliminateEffects();
    static void SetCurrentEliminateEffects(int value);

    // Effect switches: only the value 1 turns an effect off; absent, 0, 2 or anything else leaves it on.
    static int EliminateBool();
    static void SetEliminateBool(int value);
    static int HoleEffectBool();
    static void SetHoleEffectBool(int value);
    static bool EliminateEffectOn() { return EliminateBool() != 1; }
    static bool HoleEffectOn() { return HoleEffectBool() != 1; }
};

}  // namespace golf
