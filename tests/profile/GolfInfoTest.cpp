/*
 * Checks the GolfInfo profile facade over PlayerPrefs: which key a member uses, what it returns
 * when the key is absent, and how cash, guest names and effect switches behave. The fixture puts
 * an in-memory store under PlayerPrefs, so a test can write through GolfInfo and look in the
 * store, or write to the store and read through GolfInfo. Reads must leave the store empty and
 * must see outside writes at once. The last test needs no store and covers the text of the
 * PrefKeys key families.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/Device.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "game/profile/GolfInfo.h"
#include "game/profile/PrefKeys.h"

namespace {

using golf::GolfInfo;

class GolfInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        eng::Log::Clear();
        eng::PlayerPrefs::Use(store);
    }
    // PlayerPrefs is global, so the store is detached to keep one test's values out of the next.
    void TearDown() override { eng::PlayerPrefs::Use(nullptr); }
    // gtest builds a new fixture object for each test, so this store starts empty every time.
    // PlayerPrefs and the test share the same object and see each other's writes.
    std::shared_ptr<eng::MemorySettingsStore> store = std::make_shared<eng::MemorySettingsStore>();
};

// Every integer member on a fresh install, then written and read back under its own key.
TEST_F(GolfInfoTest, IntegerMembersHaveTheirKeysAndDefaults) {
    struct Member {
        const char* name;
        std::function<int()> get;
        std::function<void(int)> set;  // empty for read-only members
        const char* key;
        int absent;
    } members[] = {
        {"AdNumber", GolfInfo::AdNumber, GolfInfo::SetAdNumber, "cbAdTrigger", 0},
        {"GetStarAmount", GolfInfo::GetStarAmount, nullptr, "com.outlinegames.unibill.currencies.Stars.balance", 150},
        {"GemAmount", GolfInfo::GemAmount, GolfInfo::SetGemAmount, "GemAmount", 0},
        {"CrownAmount", GolfInfo::CrownAmount, GolfInfo::SetCrownAmount, "crown_balance", 0},
        {"MapPage", GolfInfo::MapPage, GolfInfo::SetMapPage, "MapPage", 0},
        {"SoundInt", GolfInfo::SoundInt, GolfInfo::SetSoundInt, "SoundFX", 1},
        {"AvatarNum", GolfInfo::AvatarNum, GolfInfo::SetAvatarNum, "AvatarInt", 0},
        {"XLevel", GolfInfo::XLevel, GolfInfo::SetXLevel, "XLevel", 1},
        {"XPoint", GolfInfo::XPoint, GolfInfo::SetXPoint, "X_Points", 0},
        {"MaxPoint", GolfInfo::MaxPoint, GolfInfo::SetMaxPoint, "max_Points", 0},
        {"RaceScrollInt", GolfInfo::RaceScrollInt, GolfInfo::SetRaceScrollInt, "RaceScrollInt", 0},
        {"ClosestScrollInt", GolfInfo::ClosestScrollInt, GolfInfo::SetClosestScrollInt, "ClosestScrollInt", 0},
        {"CurrentBallSkin", GolfInfo::CurrentBallSkin, GolfInfo::SetCurrentBallSkin, "v1ballskin", 0},
        {"CurrentHoleEffects", GolfInfo::CurrentHoleEffects, GolfInfo::SetCurrentHoleEffects, "HoleEffects", 0},
        {"CurrentEliminateEffects", GolfInfo::CurrentEliminateEffects, GolfInfo::SetCurrentEliminateEffects,
         "EliminateEffects", 0},
        {"EliminateBool", GolfInfo::EliminateBool, GolfInfo::SetEliminateBool, "EliminateBool", 0},
        {"HoleEffectBool", GolfInfo::HoleEffectBool, GolfInfo::SetHoleEffectBool, "HoleEffectBool", 0},
    };
    // This pass comes before any write, so every member is read from an empty store. Not all
    // defaults are zero: GetStarAmount gives 150, SoundInt and XLevel give 1.
    for (const auto& m : members) EXPECT_EQ(m.get(), m.absent) << m.name;
    // A read that stored its default would make an absent key look like a saved choice, and the
    // fallback on the legacy cash balance depends on CoinOfString being absent.
    EXPECT_TRUE(store->Entries().empty()) << "reads never create keys";

    // Values run from 41 for the first member to 57 for the seventeenth, so what an earlier member
    // wrote cannot pass for the value of a later one.
    int value = 40;
    for (const auto& m : members) {
        SCOPED_TRACE(m.name);
        ++value;
        if (m.set) {
            m.set(value);
            // Reading the raw store proves that the setter used the listed key; the fallback -1
            // can never equal a written value.
            EXPECT_EQ(store->GetInt(m.key, -1), value);
        } else {
            // GetStarAmount has no setter, so its value is planted straight under its key.
            store->SetInt(m.key, value);
        }
        EXPECT_EQ(m.get(), value);
    }
}

TEST_F(GolfInfoTest, TextMembersHaveTheirKeysAndDefaults) {
    // An absent DeviceId falls back on the device facts, so these are pinned to a known id for the
    // comparison.
    eng::Device::Override(eng::DeviceFacts{"install-id-for-test", "", "", ""});
    struct Member {
        const char* name;
        std::function<std::string()> get;
        std::function<void(std::string_view)> set;
        const char* key;
        const char* absent;
    } members[] = {
        {"XLevelString", GolfInfo::XLevelString, GolfInfo::SetXLevelString, "XLevelString", "Beginner"},
        {"PlayerLevelType", GolfInfo::PlayerLevelType, GolfInfo::SetPlayerLevelType, "RankString", "Amateur"},
        {"PlayerId", GolfInfo::PlayerId, GolfInfo::SetPlayerId, "PlayerId", "None"},
        {"DeviceId", GolfInfo::DeviceId, GolfInfo::SetDeviceId, "DeviceId", "install-id-for-test"},
        {"UserContinent", GolfInfo::UserContinent, GolfInfo::SetUserContinent, "PlayerContinent", ""},
        {"CoinOfString", GolfInfo::CoinOfString, GolfInfo::SetCoinOfString, "CoinOfString", " 150"},
    };
    for (const auto& m : members) EXPECT_EQ(m.get(), m.absent) << m.name;
    EXPECT_TRUE(store->Entries().empty()) << "reads never create keys";
    for (const auto& m : members) {
        SCOPED_TRACE(m.name);
        // The member's name is part of the value, so text that landed under another member's key
        // is recognisable.
        std::string value = std::string("stored ") + m.name;
        m.set(value);
        EXPECT_EQ(store->GetString(m.key), value);
        EXPECT_EQ(m.get(), value);
    }
    // The override is static and would otherwise outlast this test.
    eng::Device::Override(std::nullopt);
}

TEST_F(GolfInfoTest, PresenceMembersIgnoreTheStoredValue) {
    struct {
        const char* key;
        std::function<bool()> present;
    } members[] = {{"noAds", GolfInfo::ShowAds}, {"UnlockAll", GolfInfo::UnlockAll}};
    for (const auto& m : members) {
        SCOPED_TRACE(m.key);
        EXPECT_FALSE(m.present());
        store->SetInt(m.key, 0);  // the value carries no meaning, even 0
        EXPECT_TRUE(m.present());
        // The key is deleted first so that the string write alone has to make it present again.
        store->DeleteKey(m.key);
        store->SetString(m.key, "1");
        EXPECT_TRUE(m.present());
    }
}

TEST_F(GolfInfoTest, BallSkinKeyCarriesThePrefsVersion) {
    EXPECT_EQ(GolfInfo::prefsVersion, "v1");
    EXPECT_EQ(GolfInfo::prefsBallSkinKey, "v1ballskin");
    // Both constants must name the same key, or a ball skin written through one would not be found
    // through the other.
    EXPECT_EQ(golf::PrefKeys::BallSkin, GolfInfo::prefsBallSkinKey);
}

TEST_F(GolfInfoTest, FreshInstallCashReadsWithALeadingBlankAndParsesTo150) {
    // With the key absent the balance reads as 150 behind a blank, and Cash must still parse it.
    // Adding 25 gives 175, which is stored without the blank and from then on takes the place of
    // the fallback.
    EXPECT_EQ(GolfInfo::CoinOfString(), " 150");
    EXPECT_EQ(GolfInfo::Cash(), 150);
    EXPECT_FALSE(store->HasKey(golf::PrefKeys::CoinOfString));
    EXPECT_EQ(GolfInfo::AddCash(25), 175);
    EXPECT_EQ(store->GetString("CoinOfString"), "175") << "written with {0}: no blank";
    EXPECT_FALSE(store->HasKey(golf::PrefKeys::LegacyCash)) << "the legacy key is never written";
}

TEST_F(GolfInfoTest, UpgradedInstallFallsBackOnTheLegacyBalance) {
    store->SetInt("com.outlinegames.unibill.currencies.Stars.balance", 980);
    EXPECT_EQ(GolfInfo::CoinOfString(), " 980");
    // 980 - 1000 gives -20: a balance may go below zero. The result goes under the CoinOfString
    // key, and the legacy entry keeps its 980.
    EXPECT_EQ(GolfInfo::SubtractCash(1000), -20);
    EXPECT_EQ(GolfInfo::CoinOfString(), "-20");
    EXPECT_EQ(GolfInfo::Cash(), -20);
    EXPECT_EQ(store->GetInt("com.outlinegames.unibill.currencies.Stars.balance"), 980);
}

TEST_F(GolfInfoTest, CashChangesThatCannotBeMadeLoseNothing) {
    // Two rows hold text that is not a whole number. The other two overflow: 9223372036854775807 +
    // 1 passes the largest int64_t and -9223372036854775808 - 1 the smallest. In all four the
    // answer is nullopt and the stored text stays as it was.
    struct {
        const char* stored;
        int64_t add;
    } cases[] = {
        {"12 coins", 5},
        {"", 5},
        {"9223372036854775807", 1},
        {"-9223372036854775808", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The log is emptied per case because exactly one line, an error, is expected from the
        // refused change.
        eng::Log::Clear();
        GolfInfo::SetCoinOfString(c.stored);
        EXPECT_EQ(GolfInfo::AddCash(c.add), std::nullopt);
        EXPECT_EQ(GolfInfo::CoinOfString(), c.stored);
        EXPECT_EQ(eng::Log::Lines().size(), 1u);
        EXPECT_EQ(eng::Log::Lines().front().level, eng::LogLevel::Error);
    }
    GolfInfo::SetCash(5);
    // INT64_MIN has no positive counterpart in int64_t, so subtracting it cannot be done by
    // negating it and adding; 5 minus it would overflow as well.
    EXPECT_EQ(GolfInfo::SubtractCash(INT64_MIN), std::nullopt);
    EXPECT_EQ(GolfInfo::CoinOfString(), "5");
    GolfInfo::SetCash(-7);
    EXPECT_EQ(GolfInfo::CoinOfString(), "-7");
}

TEST_F(GolfInfoTest, GuestNamesAreDrawnAnewOnEveryReadAndNeverStored) {
    eng::Random::InitState(2026);
    std::string first = GolfInfo::UserName();
    std::string second = GolfInfo::UserName();
    EXPECT_NE(first, second) << "two independent draws";
    for (const auto& name : {first, second}) {
        ASSERT_TRUE(name.starts_with("Guest")) << name;
        // Skips the five letters of Guest. The number must lie between 22222 and 999998, both
        // included.
        int number = std::stoi(name.substr(5));
        EXPECT_GE(number, 22222);
        EXPECT_LE(number, 999998);
        // stoi stops quietly at trailing text and accepts leading zeros, so the name is rebuilt
        // from the number to rule out both.
        EXPECT_EQ(name, "Guest" + std::to_string(number)) << "plain digits";
    }
    EXPECT_FALSE(store->HasKey("PlayerUserName"));

    // The same seed must bring back the first name, which shows that the draw uses no other source
    // of randomness.
    eng::Random::InitState(2026);
    EXPECT_EQ(GolfInfo::UserName(), first) << "the draw comes from the seeded source";

    // Once a name is stored, reads return it and draw no more guests.
    GolfInfo::SetUserName("Ace");
    EXPECT_EQ(GolfInfo::UserName(), "Ace");
    EXPECT_EQ(GolfInfo::UserName(), "Ace");
}

TEST_F(GolfInfoTest, OnlyTheValueOneTurnsAnEffectOff) {
    // Only a stored 1 switches an effect off; an absent key, 0, 2 and -1 leave it on. The row with
    // 11 makes sure that the whole number is compared, not just its first digit.
    struct {
        std::optional<int> stored;
        bool on;
    } cases[] = {{std::nullopt, true}, {0, true}, {1, false}, {2, true}, {-1, true}, {11, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        // Both keys are removed first, so the absent case is really absent and no case inherits
        // the value of the one before.
        for (auto key : {golf::PrefKeys::HoleEffectBool, golf::PrefKeys::EliminateBool}) store->DeleteKey(key);
        if (c.stored) {
            store->SetInt("HoleEffectBool", *c.stored);
            store->SetInt("EliminateBool", *c.stored);
        }
        EXPECT_EQ(GolfInfo::HoleEffectOn(), c.on);
        EXPECT_EQ(GolfInfo::EliminateEffectOn(), c.on);
    }
    // The two switches are independent keys.
    store->SetInt("HoleEffectBool", 1);
    store->SetInt("EliminateBool", 2);
    EXPECT_FALSE(GolfInfo::HoleEffectOn());
    EXPECT_TRUE(GolfInfo::EliminateEffectOn());
}

TEST_F(GolfInfoTest, WritesAreSeenAtOnceWithoutCaching) {
    GolfInfo::SetXLevel(5);
    store->SetInt("XLevel", 6);  // as the sign-in restore would, behind the facade's back
    EXPECT_EQ(GolfInfo::XLevel(), 6);
    store->SetString("CoinOfString", "1200");
    EXPECT_EQ(GolfInfo::Cash(), 1200);
}

TEST(PrefKeys, KeyFamiliesAreFormattedAsStored) {
    // Level numbers are padded to at least three digits and never cut: 7 becomes 007 and 1000
    // stays 1000. Calendar 0 uses the bare key, while other calendars append their number, so
    // LastReward with 2 becomes LastReward_2.
    struct {
        std::string key;
        const char* text;
    } cases[] = {
        {golf::PrefKeys::LevelStarsCount(7), "Level.007.StarsCount"},
        {golf::PrefKeys::LevelStarsCount(152), "Level.152.StarsCount"},
        {golf::PrefKeys::LevelStarsCount(1000), "Level.1000.StarsCount"},
        {golf::PrefKeys::HolePar("Beach", 3, 5), "Beach3_5Par"},
        {golf::PrefKeys::HoleScore("River", 1, 1), "River1_1Score"},
        {golf::PrefKeys::ForCalendar(golf::PrefKeys::LastRewardTime, 0), "LastRewardTime"},
        {golf::PrefKeys::ForCalendar(golf::PrefKeys::LastReward, 2), "LastReward_2"},
        {golf::PrefKeys::ForCalendar(golf::PrefKeys::DebugTime, 1), "DebugTime_1"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.key, c.text);
}

}  // namespace
