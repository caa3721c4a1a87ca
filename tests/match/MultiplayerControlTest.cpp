/*
 * Checks how match data is loaded from two JSON files and how the loaded object answers
 * afterwards. Loading takes a folder, the number of avatars and a string for the error; the tests
 * run it on the shipped content and on temporary folders where a file is absent or spoiled. Roster
 * strings are also parsed directly, apart from any file. The current tier is looked up through the
 * static MatchInfo::LastMatchId, so a test that sets it has to reset it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "game/match/MatchInfo.h"
#include "game/match/MultiplayerControl.h"
#include "tests/support/TempDir.h"

namespace {

using golf::MatchInfo;
using golf::MultiplayerControl;
using golf::ParseRosterEntry;
using Json = nlohmann::ordered_json;
using testing_support::TempDir;

// Avatars are numbered from 0, so with 23 of them 22 is the highest an entry may name; 23 is the
// first number refused.
constexpr int kAvatars = 23;
const std::filesystem::path kContent = std::filesystem::path(GOLF_SOURCE_DIR) / "content";

// Each call parses the file afresh, so a case can spoil its copy without affecting the next. An
// unreadable or broken file makes the parse throw, which fails the calling test.
Json ShippedRoster() {
    std::ifstream in(kContent / MultiplayerControl::kRosterFile);
    return Json::parse(in);
}

TEST(MultiplayerControl, TheShippedDataSeatsFullMatchesOfDistinctBots) {
    std::string error;
    const auto control = MultiplayerControl::Load(kContent, kAvatars, &error);
    ASSERT_TRUE(control) << error;
    EXPECT_GE(control->botNames.size(), 60u);
    EXPECT_GE(control->raceLevels.size(), 5u);
    EXPECT_GE(control->closestLevels.size(), 5u);
    ASSERT_GE(control->gameMatch.size(), 4u);
    std::set<int> avatars;
    // Load refuses a roster with a malformed entry, so after a successful load each entry parses
    // and the optional can be dereferenced directly.
    for (const std::string& entry : control->botNames) avatars.insert(ParseRosterEntry(entry)->avatar);
    EXPECT_EQ(avatars.size(), static_cast<size_t>(kAvatars));  // every face shows up somewhere
    // Dearer tiers pay more, and a win pays more than the fee.
    for (size_t i = 0; i < control->gameMatch.size(); ++i) {
        const auto& tier = control->gameMatch[i];
        EXPECT_GT(tier.prize, tier.entryFee) << i;
        // The first tier has nothing to be compared with, and i - 1 on an unsigned 0 would wrap to
        // a huge index.
        if (i > 0) {
            EXPECT_GT(tier.entryFee, control->gameMatch[i - 1].entryFee) << i;
            EXPECT_GT(tier.place1, control->gameMatch[i - 1].place1) << i;
        }
    }
}

// An entry has exactly three fields split at underscores: a non-empty name, a middle field that
// may be empty, and a whole number with nothing after it. So "Milo__7" passes, "Ace_bot_3_4" has
// one field too many, and 99999999999 does not fit an int.
TEST(MultiplayerControl, RosterEntriesSplitIntoNameAndAvatar) {
    struct Case {
        const char* entry;
        bool valid;
        const char* name;
        int avatar;
    } cases[] = {
        {"Ace_bot_0", true, "Ace", 0},   {"Wren_x_22", true, "Wren", 22},
        {"Milo__7", true, "Milo", 7},    {"Ace_bot", false, "", 0},
        {"_bot_3", false, "", 0},        {"Ace_bot_3_4", false, "", 0},
        {"Ace_bot_seven", false, "", 0}, {"Ace_bot_", false, "", 0},
        {"Ace_bot_3x", false, "", 0},    {"Ace_bot_99999999999", false, "", 0},
    };
    for (const Case& c : cases) {
        const auto entry = ParseRosterEntry(c.entry);
        // This has to stop the test on a mismatch, since the lines below dereference the optional.
        ASSERT_EQ(entry.has_value(), c.valid) << c.entry;
        if (!c.valid) continue;
        EXPECT_EQ(entry->displayName, c.name) << c.entry;
        EXPECT_EQ(entry->avatar, c.avatar) << c.entry;
    }
}

TEST(MultiplayerControl, BadRosterFilesAreRefusedWithTheField) {
    struct Case {
        const char* what;
        // Changes a valid roster in place, so that one change is the only reason for the refusal.
        std::function<void(Json&)> spoil;
        const char* error;
    } cases[] = {
        {"four bots",
         [](Json& j) {
             // The names differ and the avatars 0 to 3 are in range, which leaves the count as the
             // only thing wrong.
             j["botNames"] = {"A_x_0", "B_x_1", "C_x_2", "D_x_3"};
         },
         "multiplayer.json: botNames: a match seats five bots, the roster has 4"},
        {"a name twice", [](Json& j) { j["botNames"][1] = "Ace_other_4"; },
         "multiplayer.json: botNames: the name \"Ace\" is used twice"},
        {"an avatar past the list", [](Json& j) { j["botNames"][0] = "Ace_bot_23"; },
         "multiplayer.json: botNames: \"Ace_bot_23\" names avatar 23 of 23"},
        {"a malformed entry", [](Json& j) { j["botNames"][2] = "Caddy"; },
         "multiplayer.json: botNames: \"Caddy\" is not name_field_avatar"},
        {"a number for an entry", [](Json& j) { j["botNames"][2] = 5; },
         "multiplayer.json: botNames: \"5\" is not name_field_avatar"},
        {"no tiers", [](Json& j) { j["gameMatch"] = Json::array(); },
         "multiplayer.json: gameMatch: expected a list of match tiers"},
        {"a free tier", [](Json& j) { j["gameMatch"][1]["entryFee"] = 0; },
         "multiplayer.json: gameMatch: tier 1 needs a positive fee, no negative rewards"},
        {"a fee in text", [](Json& j) { j["gameMatch"][0]["entryFee"] = "50"; },
         "multiplayer.json: gameMatch: a tier is {\"entryFee\", \"prize\", \"place1\"} in whole numbers"},
        {"not an object", [](Json& j) { j = Json::array(); }, "multiplayer.json: expected an object"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::filesystem::copy_file(kContent / "matches.json", dir.Path() / "matches.json");
        Json roster = ShippedRoster();
        c.spoil(roster);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load opens it.
        std::ofstream(dir.Path() / MultiplayerControl::kRosterFile) << roster.dump();
        std::string error;
        EXPECT_FALSE(MultiplayerControl::Load(dir.Path(), kAvatars, &error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

TEST(MultiplayerControl, MissingOrBrokenFilesGiveAnErrorNamingTheFile) {
    TempDir dir;
    std::string error;
    // Both files are absent here and matches.json is the one reported, so a missing roster shows
    // only once matches.json is in place.
    EXPECT_FALSE(MultiplayerControl::Load(dir.Path(), kAvatars, &error));
    EXPECT_NE(error.find("matches.json: cannot be read"), std::string::npos) << error;

    std::filesystem::copy_file(kContent / "matches.json", dir.Path() / "matches.json");
    EXPECT_FALSE(MultiplayerControl::Load(dir.Path(), kAvatars, &error));
    EXPECT_NE(error.find("multiplayer.json: cannot be read"), std::string::npos) << error;

    std::ofstream(dir.Path() / MultiplayerControl::kRosterFile) << "{\"botNames\": [";
    EXPECT_FALSE(MultiplayerControl::Load(dir.Path(), kAvatars, &error));
    EXPECT_EQ(error, "multiplayer.json: not valid JSON");
}

TEST(MultiplayerControl, TheCurrentTierIsTheOneLastMatchIdNames) {
    std::string error;
    const auto control = MultiplayerControl::Load(kContent, kAvatars, &error);
    ASSERT_TRUE(control) << error;
    // The id is an index into gameMatch: the first and last are tried here, then one step beyond
    // each end, which gives null.
    for (int id : {0, static_cast<int>(control->gameMatch.size()) - 1}) {
        MatchInfo::LastMatchId = id;
        ASSERT_NE(control->CurrentMatch(), nullptr);
        EXPECT_EQ(control->CurrentMatch()->entryFee, control->gameMatch[id].entryFee);
    }
    for (int id : {-1, static_cast<int>(control->gameMatch.size())}) {
        MatchInfo::LastMatchId = id;
        EXPECT_EQ(control->CurrentMatch(), nullptr) << id;
    }
    MatchInfo::Reset();
}

}  // namespace
