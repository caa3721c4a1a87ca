/*
 * Compares the shipped level catalogue with a table of maps kept here, then checks the par keys
 * written from it and the errors reported for bad input. kMaps holds the played pars, and
 * kDifferences the six holes where the stored par table departs from them. LoadShipped supplies
 * the catalogue for the first two tests; the parsing test builds small JSON texts in place. A
 * change to the shipped levels needs the same change in these tables.
 */
#include "game/profile/LevelCatalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "game/profile/LevelParSettings.h"

namespace golf {
namespace {

// One map of eight holes. Hole h is level firstLevel + h - 1, so consecutive rows start eight
// levels apart. Only par[0] is examined to recognise a one-shot map.
struct MapRow {
    int firstLevel;
    const char* world;
    int map;
    std::array<int, 8> par;  // 0: a one-shot map
};

// The maps in playing order with their par per hole.
const MapRow kMaps[] = {
    {1, "River", 1, {3, 3, 3, 4, 6, 4, 3, 5}},
    {9, "Beach", 1, {3, 3, 6, 3, 3, 5, 3, 5}},
    {17, "Space", 1, {3, 3, 3, 6, 4, 4, 3, 5}},
    {25, "Castle", 1, {}},
    {33, "Desert", 1, {3, 3, 3, 3, 4, 5, 6, 6}},
    {41, "River", 2, {}},
    {49, "Beach", 2, {}},
    {57, "Space", 2, {3, 3, 3, 3, 3, 4, 5, 6}},
    {65, "Castle", 2, {4, 5, 3, 3, 3, 4, 4, 4}},
    {73, "Desert", 2, {3, 3, 3, 3, 5, 4, 4, 5}},
    {81, "River", 3, {3, 3, 4, 4, 3, 5, 4, 3}},
    {89, "Beach", 3, {4, 6, 4, 4, 5, 6, 6, 4}},
    {97, "Space", 3, {3, 3, 3, 5, 5, 4, 3, 4}},
    {105, "Castle", 3, {}},
    {113, "Desert", 3, {}},
    {121, "River", 4, {}},
    {129, "Beach", 4, {3, 4, 4, 5, 6, 3, 5, 6}},
    {137, "Space", 4, {}},
    {145, "Desert", 4, {}},
};

// Where the stored par table differs from the played par.
const std::map<std::string, std::pair<int, int>> kDifferences = {
    {"Beach1_8", {5, 4}}, {"Space1_7", {3, 4}}, {"Space2_6", {4, 3}},
    {"Space2_8", {6, 3}}, {"Space3_8", {4, 5}}, {"Beach4_3", {4, 3}},
};

// A failed load is recorded as a test failure, and an empty catalogue is returned so that the
// missing optional is not dereferenced.
LevelCatalogue LoadShipped() {
    auto result = LevelCatalogue::Load(std::filesystem::path(GOLF_SOURCE_DIR) / "content");
    EXPECT_TRUE(result.catalogue) << result.error;
    return result.catalogue ? *result.catalogue : LevelCatalogue();
}

TEST(LevelCatalogueTest, EveryLevelHasItsNumberWorldMapHoleNameAndPar) {
    const LevelCatalogue c = LoadShipped();
    // 19 maps of 8 holes make 152 levels. The loop below looks up only the levels in kMaps, so
    // this count is what notices surplus ones.
    ASSERT_EQ(c.levels().size(), 152u);
    for (const MapRow& row : kMaps) {
        for (int hole = 1; hole <= 8; ++hole) {
            // For example, Beach 4 starts at 129, so its hole 3 is level 131 and is named
            // Beach4_3.
            const int number = row.firstLevel + hole - 1;
            const LevelEntry* e = c.Find(number);
            ASSERT_NE(e, nullptr) << number;
            const std::string name = std::string(row.world) + std::to_string(row.map) + "_" + std::to_string(hole);
            EXPECT_EQ(e->number, number);
            EXPECT_EQ(e->world, row.world) << number;
            EXPECT_EQ(e->map, row.map) << number;
            EXPECT_EQ(e->hole, hole) << number;
            EXPECT_EQ(e->name, name) << number;
            // Pointers are compared: looking up by name must reach the same entry as looking up by
            // number, not an equal copy.
            EXPECT_EQ(c.Find(name), e) << name;
            const bool oneShot = row.par[0] == 0;
            EXPECT_EQ(e->oneShot, oneShot) << name;
            EXPECT_EQ(e->par, oneShot ? 2 : row.par[size_t(hole - 1)]) << name;
            auto diff = kDifferences.find(name);
            // The pair holds the played par first and the stored one second, so Beach1_8 is played
            // at 5 but has 4 in the table. Holes without an entry must have both equal.
            EXPECT_EQ(e->tablePar, diff == kDifferences.end() ? e->par : diff->second.second) << name;
            if (diff != kDifferences.end()) {
                // Keeps the first number of the pair in step with kMaps.
                EXPECT_EQ(e->par, diff->second.first) << name;
            }
        }
    }
    // 0 and 153 lie just outside the range of levels, and Castle has only three maps.
    EXPECT_EQ(c.Find(0), nullptr);
    EXPECT_EQ(c.Find(153), nullptr);
    EXPECT_EQ(c.Find("Castle4_1"), nullptr);
}

TEST(LevelCatalogueTest, ParTableIsWrittenOneKeyPerHole) {
    auto store = std::make_shared<eng::MemorySettingsStore>();
    eng::PlayerPrefs::Use(store);
    const LevelCatalogue c = LoadShipped();
    eng::World world;
    auto& settings = world.CreateObject("LevelParSettings").AddComponent<LevelParSettings>();
    // The component is given the address of c, so c must outlive it. It is declared before world
    // and is therefore destroyed after it.
    settings.catalogue = &c;
    settings.SetParTable();
    // The table has an order of its own, which differs from the playing order that begins with
    // River1.
    EXPECT_EQ(c.parTableOrder().front(), "Desert1");
    EXPECT_EQ(c.parTableOrder().back(), "Castle3");
    int differing = 0;
    for (const LevelEntry& e : c.levels()) {
        const std::string key = e.name + "Par";
        ASSERT_TRUE(eng::PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(eng::PlayerPrefs::GetInt(key), e.tablePar) << key;
        // The comparison adds 1 for a hole whose written par is not its played par; the total must
        // match the six entries of kDifferences.
        differing += eng::PlayerPrefs::GetInt(key) != e.par;
    }
    EXPECT_EQ(differing, 6);
    // Desert 3 is a one-shot map and gets par 2. Beach1_8 gets the table's 4, not the 5 it is
    // played at.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Desert3_1Par"), 2);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Beach1_8Par"), 4);
    eng::PlayerPrefs::Use(nullptr);
}

TEST(LevelCatalogueTest, AMalformedCatalogueNamesTheField) {
    // A valid table for map A1, shared by the cases whose mistake lies elsewhere in the text.
    const std::string table = R"("parTable": {"order": ["A1"], "differences": {}})";
    // Errors are compared in full, including the path to the field. With A1 listed twice, the
    // second entry is blamed, hence maps[1]. With one hole per map, A1_2 names a hole that does
    // not exist.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"{", "not valid JSON"},
        {R"({"oneShotPar": 2, "maps": [], )" + table + "}", "holesPerMap: missing"},
        {R"({"holesPerMap": 2, "oneShotPar": 2, "maps": [{"world": "A", "map": 1, "par": [3]}], )" + table + "}",
         "maps[0].par: expected 2 whole numbers"},
        {R"({"holesPerMap": 1, "oneShotPar": 2, "maps": [{"world": "A", "map": 1, "par": ["3"]}], )" + table + "}",
         "maps[0].par[0]: expected a whole number"},
        {R"({"holesPerMap": 1, "oneShotPar": 2, "maps": [{"world": "A", "map": 1, "oneShot": true},
            {"world": "A", "map": 1, "oneShot": true}], )" +
             table + "}",
         "maps[1].map: A1 is listed twice"},
        {R"({"holesPerMap": 1, "oneShotPar": 2, "maps": [{"world": "A", "map": 1, "oneShot": true}],
            "parTable": {"order": ["B1"], "differences": {}}})",
         "parTable.order[0]: B1 is not a map or is listed twice"},
        {R"({"holesPerMap": 1, "oneShotPar": 2, "maps": [{"world": "A", "map": 1, "oneShot": true}],
            "parTable": {"order": ["A1"], "differences": {"A1_2": 3}}})",
         "parTable.differences.A1_2: no such hole"},
    };
    for (const auto& c : cases) {
        auto result = LevelCatalogue::Parse(c.text);
        EXPECT_FALSE(result.catalogue) << c.text;
        EXPECT_EQ(result.error, c.error) << c.text;
    }
    // The counterpart to the failures above: a text of the same shape without a mistake is
    // accepted, and its only hole takes the one-shot par of 2.
    auto ok = LevelCatalogue::Parse(
        R"({"holesPerMap": 1, "oneShotPar": 2, "maps": [{"world": "A", "map": 1, "oneShot": true}], )" + table + "}");
    ASSERT_TRUE(ok.catalogue) << ok.error;
    EXPECT_EQ(ok.catalogue->Find("A1_1")->par, 2);
}

TEST(LevelCatalogueTest, AMissingFileIsReportedWithItsPath) {
    auto result = LevelCatalogue::Load("/nonexistent");
    EXPECT_FALSE(result.catalogue);
    EXPECT_NE(result.error.find("/nonexistent/catalogue/levels.json"), std::string::npos);
}

}  // namespace
}  // namespace golf
