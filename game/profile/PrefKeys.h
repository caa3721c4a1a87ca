/*
 * Holds the key texts as compile-time constants, with small functions for the keys that carry a
 * level, a hole or an instance number. The text on the right, not the constant's name, identifies
 * a saved value: change it and what players have already stored under the old text is no longer
 * found. The keys say nothing of the value's type, so readers and writers of a key must agree on
 * it.
 */
#pragma once
// Every key the game keeps in the settings store, so no code retypes the texts.
#include <string>
#include <string_view>

namespace golf {

struct PrefKeys {
    // Profile and balances
    static constexpr std::string_view CoinOfString = "CoinOfString";
    // The older cash balance, which GolfInfo falls back on when CoinOfString has no value.
    static constexpr std::string_view LegacyCash = "com.outlinegames.unibill.currencies.Stars.balance";
    static constexpr std::string_view GemAmount = "GemAmount";
    static constexpr std::string_view CrownBalance = "crown_balance";
    static constexpr std::string_view PlayerUserName = "PlayerUserName";
    static constexpr std::string_view AvatarInt = "AvatarInt";
    static constexpr std::string_view XLevel = "XLevel";
    // The text has an underscore that the constant's name lacks, and MaxPoints differs from its
    // text in case as well.
    static constexpr std::string_view XPoints = "X_Points";
    static constexpr std::string_view MaxPoints = "max_Points";
    static constexpr std::string_view XLevelString = "XLevelString";
    static constexpr std::string_view RankString = "RankString";
    static constexpr std::string_view PlayerId = "PlayerId";
    // May be absent: GolfInfo::DeviceId then answers with the device's own identifier.
    static constexpr std::string_view DeviceId = "DeviceId";
    static constexpr std::string_view PlayerContinent = "PlayerContinent";
    static constexpr std::string_view LaunchInt = "launchInt";
    static constexpr std::string_view MayUpdate = "MayUpdate";
    static constexpr std::string_view UnlockAll = "UnlockAll";

    // Progress
    static constexpr std::string_view MaptoPF = "MaptoPF";
    static constexpr std::string_view MapPage = "MapPage";
    static constexpr std::string_view RaceScrollInt = "RaceScrollInt";
    static constexpr std::string_view ClosestScrollInt = "ClosestScrollInt";
    static constexpr std::string_view TutOver = "tutOver";
    static constexpr std::string_view TutOver1 = "tutOver1";
    // "Level.007.StarsCount": best stars of a map level.
    static std::string LevelStarsCount(int level);
    // "Beach3_5Par" and "River1_1Score": par and old stroke record of one hole.
    static std::string HolePar(std::string_view world, int map, int hole);
    // Shares its stem with HolePar and LevelCatalogue::HoleName, so for a catalogue entry this is
    // the entry's name plus "Score".
    static std::string HoleScore(std::string_view world, int map, int hole);

    // Cosmetics, shop and ads
    static constexpr std::string_view BallSkin = "v1ballskin";
    static constexpr std::string_view HoleEffects = "HoleEffects";
    static constexpr std::string_view EliminateEffects = "EliminateEffects";
    // Works in reverse: GolfInfo takes the effect as off only at 1, so a profile without the key
    // has it on. EliminateBool follows the same rule.
    static constexpr std::string_view HoleEffectBool = "HoleEffectBool";
    static constexpr std::string_view EliminateBool = "EliminateBool";
    // Its presence is what counts for GolfInfo::ShowAds, not a particular value.
    static constexpr std::string_view NoAds = "noAds";
    static constexpr std::string_view AdTrigger = "cbAdTrigger";
    static constexpr std::string_view RewardTimer = "RewardTimer";
    static constexpr std::string_view Gdpr = "gdpr";

    // Daily calendar; the first three get "_<instance>" when the calendar's instance number is not 0.
    static constexpr std::string_view LastRewardTime = "LastRewardTime";
    static constexpr std::string_view LastReward = "LastReward";
    static constexpr std::string_view DebugTime = "DebugTime";
    // Takes no instance suffix, so calendars with different instance numbers share this one key.
    static constexpr std::string_view AllClaimed = "AllClaimed";
    static std::string ForCalendar(std::string_view key, int instance);

    // Settings
    static constexpr std::string_view SoundFX = "SoundFX";
    static constexpr std::string_view SoundOn = "sound_on";
    static constexpr std::string_view CinemaVal = "CinemaVal";
    static constexpr std::string_view EliminationVal = "EliminationVal";
    static constexpr std::string_view KidsMode = "KidsMode";
};

}  // namespace golf
