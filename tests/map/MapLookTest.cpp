/*
 * Checks the colours and scenery that the map gives to each world, first as shipped and then as
 * malformed text. The shipped file is loaded against the worlds named by the level catalogue, so a
 * world added there without a look fails here. The malformed texts go straight to Parse, and each
 * must be refused with a message that gives the path of the bad field.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/map/MapLook.h"
#include "game/play/course/CourseRegistry.h"
#include "game/profile/LevelCatalogue.h"

namespace golf {
namespace {

TEST(MapLookTest, TheShippedLooksCoverEveryWorldOfTheCatalogueEachInItsOwnColours) {
    const LevelCatalogue catalogue = *LevelCatalogue::Load(FindContentDir()).catalogue;
    std::vector<std::string> worlds;
    // Collects each world once, in the order of its first level, since many levels share a world.
    for (const LevelEntry& e : catalogue.levels())
        if (std::find(worlds.begin(), worlds.end(), e.world) == worlds.end()) worlds.push_back(e.world);
    ASSERT_EQ(worlds.size(), 5u);
    std::string error;
    const std::optional<MapLook> look = MapLook::Load(FindContentDir(), worlds, error);
    ASSERT_TRUE(look) << error;
    for (size_t a = 0; a < worlds.size(); ++a)
        for (size_t b = a + 1; b < worlds.size(); ++b)
            EXPECT_NE(look->Find(worlds[a])->background, look->Find(worlds[b])->background)
                << worlds[a] << " and " << worlds[b];
    EXPECT_EQ(look->Find("Atlantis"), nullptr);
}

struct BadLook {
    const char* text;
    const char* error;
};

class MalformedLook : public ::testing::TestWithParam<BadLook> {};

// Only River is required here, so the expected error is about that world or the structure above
// it. The text is compared whole, which makes the wording part of the contract.
TEST_P(MalformedLook, NamesTheField) {
    std::string error;
    EXPECT_FALSE(MapLook::Parse(GetParam().text, {"River"}, error));
    EXPECT_EQ(error, GetParam().error);
}

// A valid scenery entry for the cases that break something else, so that the scenery cannot be the
// cause of their error.
#define RIVER_SCENERY R"("scenery": {"sprite": "circle", "color": [0, 0, 1]})"
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedLook,
    ::testing::Values(
        BadLook{"{", "not valid JSON"}, BadLook{"{}", "worlds: missing"},
        BadLook{R"({"worlds": {}})", "worlds.River: missing"},
        BadLook{R"({"worlds": {"River": {"path": [0, 0, 0], )" RIVER_SCENERY "}}}", "worlds.River.background: missing"},
        BadLook{R"({"worlds": {"River": {"background": [0, 2, 0], "path": [0, 0, 0], )" RIVER_SCENERY "}}}",
                "worlds.River.background: expected numbers from 0 to 1"},
        BadLook{R"({"worlds": {"River": {"background": [0, 0], "path": [0, 0, 0], )" RIVER_SCENERY "}}}",
                "worlds.River.background: expected [r, g, b]"},
        BadLook{R"({"worlds": {"River": {"background": [0, 0, 0], "path": [0, 0, 0], "scenery": {"sprite": "",
                 "color": [0, 0, 0]}}}})",
                "worlds.River.scenery.sprite: expected a sprite name"},
        BadLook{R"({"worlds": {"River": {"background": [0, 0, 0], "path": [0, 0, 0], "scenery": 3}}})",
                "worlds.River.scenery: expected an object"}));
#undef RIVER_SCENERY

TEST(MapLookTest, AMissingFileIsReportedWithItsPath) {
    std::string error;
    EXPECT_FALSE(MapLook::Load("/nonexistent", {"River"}, error));
    EXPECT_EQ(error, "/nonexistent/map/looks.json: cannot be read");
}

}  // namespace
}  // namespace golf
