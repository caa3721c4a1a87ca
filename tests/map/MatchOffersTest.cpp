// The match data's roster is checked against the avatar catalogue the shop sells from, not a count of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/backend/AvatarPictures.h"
#include "game/map/MatchOffers.h"
#include "game/match/MultiplayerControl.h"
#include "game/play/course/CourseRegistry.h"
#include "tests/support/TempDir.h"

namespace golf {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Parsing throws if the file is missing or malformed, which fails the calling test at once.
json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

// The highest avatar index the shipped roster names.
int HighestRosterAvatar(const fs::path& contentDir) {
    // Stays at -1 if no entry names an avatar; the roster test refuses that through its check for
    // at least 1.
    int highest = -1;
    const json roster = ReadJson(contentDir / MultiplayerControl::kRosterFile);
    for (const json& entry : roster["botNames"]) {
        // Entries that cannot be parsed are skipped and do not affect the highest index.
        const std::optional<RosterEntry> parsed = ParseRosterEntry(entry.get<std::string>());
        if (parsed) highest = std::max(highest, parsed->avatar);
    }
    return highest;
}

// Fills `dir` with the shipped match data and a catalogue of the first `avatars` shipped avatars (no catalogue
// at all when negative).
void Content(const fs::path& dir, int avatars) {
    const fs::path shipped = FindContentDir();
    fs::copy_file(shipped / "matches.json", dir / "matches.json");
    fs::copy_file(shipped / MultiplayerControl::kRosterFile, dir / MultiplayerControl::kRosterFile);
    if (avatars < 0) return;
    json catalogue = ReadJson(shipped / "economy" / "catalogue.json");
    // The cast reaches the underlying vector, so resize can cut it short. A count above the
    // shipped one would append null entries instead of avatars.
    catalogue["avatars"].get_ref<json::array_t&>().resize(size_t(avatars));
    fs::create_directories(dir / "economy");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // LoadTiers reads it.
    std::ofstream(dir / "economy" / "catalogue.json") << catalogue.dump();
}

TEST(MatchOffersRoster, MayNameEveryAvatarOfTheCatalogueAndNoMore) {
    const int highest = HighestRosterAvatar(FindContentDir());
    // At least 1 is needed so that the catalogue of `highest` avatars below is too short by one
    // but not empty.
    ASSERT_GE(highest, 1) << "the shipped roster names avatars";
    struct Case {
        int catalogueAvatars;
        bool loads;
    };
    // Indices start at 0: if the highest is 7, eight avatars cover it and load, while seven do
    // not. The last two cases are an empty list and no catalogue file.
    for (const Case c : {Case{highest + 1, true}, Case{highest, false}, Case{0, false}, Case{-1, false}}) {
        // A new folder for each case, since copy_file fails when the target already exists.
        testing_support::TempDir dir;
        Content(dir.Path(), c.catalogueAvatars);
        std::string error;
        const std::optional<MultiplayerControl> tiers = MatchOffers::LoadTiers(dir.Path(), error);
        EXPECT_EQ(tiers.has_value(), c.loads) << c.catalogueAvatars << " avatars: " << error;
        if (!c.loads) {
            EXPECT_FALSE(error.empty()) << c.catalogueAvatars << " avatars";
        }
    }
}

TEST(AvatarCatalogueCount, ReadsTheShippedListAndRefusesAFolderWithoutOne) {
    std::string error;
    const int shipped = AvatarPictures::CatalogueCount(FindContentDir(), error);
    EXPECT_EQ(shipped, int(ReadJson(FindContentDir() / "economy" / "catalogue.json")["avatars"].size())) << error;
    EXPECT_GT(shipped, 0);
    testing_support::TempDir empty;
    // A count of 0 alone does not tell why, so the error must name the file that could not be
    // read.
    EXPECT_EQ(AvatarPictures::CatalogueCount(empty.Path(), error), 0);
    EXPECT_NE(error.find("catalogue.json"), std::string::npos) << error;
}

}  // namespace
}  // namespace golf
