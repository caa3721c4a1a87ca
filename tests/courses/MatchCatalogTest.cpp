/*
 * Checks the match catalogue, which holds the tee slots and the level names of both match kinds,
 * and the JSON text helpers it is written with. The default catalogue is the reference throughout:
 * it is inspected, sent through text and back, spoiled one field at a time, and compared with the
 * committed file. The last test pins down the layout and rounding of FormatJson and Round3, on
 * which the text comparisons rest.
 */
#include "tools/courses/MatchCatalog.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "tools/courses/MatchJson.h"

namespace golf::courses {
namespace {

TEST(MatchCatalogTest, TheDefaultHasSixDistinctSlotsAndFifteenHolesOfEachKind) {
    const MatchCatalog catalog = DefaultMatchCatalog();
    ASSERT_EQ(catalog.startLocation.size(), 6u);
    // A set drops duplicates, so its size equals six only if no two slots share all three
    // coordinates.
    std::set<std::tuple<float, float, float>> slots;
    for (const eng::Vector3& s : catalog.startLocation) slots.insert({s.x, s.y, s.z});
    EXPECT_EQ(slots.size(), 6u);
    // Two balls side by side on the tee must not touch: a ball is 0.22 across.
    for (size_t i = 1; i < catalog.startLocation.size(); ++i)
        EXPECT_GT(eng::Distance(catalog.startLocation[i], catalog.startLocation[i - 1]), 0.3f);
    EXPECT_EQ(catalog.raceLevels.size(), 15u);
    EXPECT_EQ(catalog.closestLevels.size(), 15u);
    EXPECT_EQ(catalog.raceLevels.front(), "Race_01");
    EXPECT_EQ(catalog.closestLevels.back(), "Closest_15");
}

TEST(MatchCatalogTest, ItReadsBackWhatItWrites) {
    const MatchCatalog catalog = DefaultMatchCatalog();
    std::string error;
    // The round trip goes through text, not just through Json objects, so a loss of digits in
    // FormatJson would show up in the slots compared below.
    const auto back = ParseMatchCatalog(Json::parse(FormatJson(ToJson(catalog))), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->startLocation, catalog.startLocation);
    EXPECT_EQ(back->raceLevels, catalog.raceLevels);
    EXPECT_EQ(back->closestLevels, catalog.closestLevels);
}

TEST(MatchCatalogTest, BadCataloguesAreRefusedWithTheField) {
    const Json good = ToJson(DefaultMatchCatalog());
    // Each case spoils one field of a valid catalogue and names the exact message expected,
    // including the field at fault.
    struct Case {
        const char* what;
        std::function<void(Json&)> spoil;
        const char* error;
    };
    // The cases sit just past each limit: erasing one of six slots leaves five, and four names are
    // one short of the minimum of five.
    const Case cases[] = {
        {"five slots", [](Json& j) { j["startLocation"].erase(0); }, "startLocation: expected six tee slots"},
        {"a slot of text",
         [](Json& j) {
             j["startLocation"][2] = {"a", 0, 0};
         },
         "startLocation: a slot is [x, y, z]"},
        {"a short list",
         [](Json& j) {
             j["raceLevels"] = {"A", "B", "C", "D"};
         },
         "raceLevels: a match needs at least 5 levels"},
        {"a name twice", [](Json& j) { j["closestLevels"][1] = j["closestLevels"][0]; },
         "closestLevels: \"Closest_01\" is listed twice"},
        {"a number for a name", [](Json& j) { j["raceLevels"][3] = 4; }, "raceLevels: expected a list of level names"},
        {"no list", [](Json& j) { j.erase("closestLevels"); }, "closestLevels: expected a list of level names"},
        {"an unknown field", [](Json& j) { j["botNames"] = Json::array(); },
         "botNames: not a field of the match catalogue"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one spoiled field from hiding the next.
        Json json = good;
        c.spoil(json);
        std::string error;
        EXPECT_FALSE(ParseMatchCatalog(json, &error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

TEST(MatchCatalogTest, TheCommittedCatalogueIsTheDefault) {
    std::string error;
    const auto committed = LoadMatchCatalog(std::filesystem::path(GOLF_SOURCE_DIR) / "content", &error);
    ASSERT_TRUE(committed) << error;
    // Comparing formatted text covers all the fields ToJson writes. A change to the default
    // therefore needs the committed file written again.
    EXPECT_EQ(FormatJson(ToJson(*committed)), FormatJson(ToJson(DefaultMatchCatalog())));
}

TEST(MatchJsonTest, ShortValuesStayOnALineAndLongOnesOpenUp) {
    // Round3 turns 0.1 + 0.2, which is not exactly 0.3 in binary, into a value that prints as 0.3.
    EXPECT_EQ(FormatJson(Json{{"a", 1}, {"b", {1.5, Round3(0.1 + 0.2)}}}), "{ \"a\": 1, \"b\": [1.5, 0.3] }\n");
    Json wide = Json::array();
    // Forty numbers up to 39000 are too long for one line, which forces the opened layout.
    for (int i = 0; i < 40; ++i) wide.push_back(i * 1000);
    const std::string text = FormatJson(Json{{"wide", wide}});
    EXPECT_EQ(text.substr(0, 12), "{\n  \"wide\": ");
    EXPECT_EQ(Json::parse(text), (Json{{"wide", wide}}));
    EXPECT_EQ(Round3(-0.0001), 0);
    EXPECT_EQ(Round3(2.34567), 2.346);
}

}  // namespace
}  // namespace golf::courses
