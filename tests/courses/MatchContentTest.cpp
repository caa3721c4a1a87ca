// The committed match holes, checked without physics (golf-courses verify-match, label content, plays them).
#include <gtest/gtest.h>

#include <fstream>

#include "game/play/course/CourseParser.h"
#include "tools/courses/MatchCatalog.h"
#include "tools/courses/MatchHoleGenerator.h"
#include "tools/courses/MatchShots.h"
#include "tools/courses/MatchVerifier.h"

namespace golf::courses {
namespace {

// The path is fixed when the tests are built, so they read the source tree whatever the working
// directory is.
const std::filesystem::path kContent = std::filesystem::path(GOLF_SOURCE_DIR) / "content";

// Parsing runs with exceptions off: a missing or malformed file gives a discarded value, which the
// caller must test for before using it.
Json ReadHole(const std::string& name) {
    std::ifstream in(MatchHoleFile(kContent, name));
    return Json::parse(in, nullptr, false);
}

// A parse failure is recorded as a test failure, and an empty course is returned so that the
// caller can go on without dereferencing a missing one.
CourseData Parse(const std::string& name, const Json& json) {
    auto parsed = ParseCourse(name + ".json", FormatJson(json));
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return parsed.ok() ? *parsed.course : CourseData{};
}

TEST(MatchContentTest, EveryListedHoleIsAFileThatKeepsTheBotsContract) {
    const MatchCatalog catalog = DefaultMatchCatalog();
    for (const std::string& name : catalog.AllLevels()) {
        const Json json = ReadHole(name);
        ASSERT_FALSE(json.is_discarded()) << name;
        // Files are written by FormatJson: a hand edit that changes the text shows here.
        std::ifstream in(MatchHoleFile(kContent, name));
        // The stream is opened again because ReadHole returns only the parsed value, and the
        // comparison below needs the raw text.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, FormatJson(json)) << name;
        const CourseData course = Parse(name, json);
        EXPECT_EQ(CheckMatchHoleData(course, catalog), std::vector<std::string>{}) << name;
        // The kind of a hole is taken from the list that names it, then compared with its par: 3
        // or more must hold exactly for race holes.
        const bool race =
            std::find(catalog.raceLevels.begin(), catalog.raceLevels.end(), name) != catalog.raceLevels.end();
        EXPECT_EQ(course.par >= 3, race) << name;  // race holes are par 3 to 5, closest holes par 2
    }
}

// The hole without what the calibrator sets: the targets.
Json Layout(Json course) {
    // The zones themselves stay, so a moved or resized zone still counts as a different layout.
    for (Json& zone : course["aiZones"]) zone.erase("targets");
    return course;
}

TEST(MatchContentTest, EveryHoleIsALayoutOfTheGeneratorUnderTheSeed) {
    const MatchCatalog catalog = DefaultMatchCatalog();
    for (MatchKind kind : {MatchKind::Race, MatchKind::Closest}) {
        const auto& names = kind == MatchKind::Race ? catalog.raceLevels : catalog.closestLevels;
        for (size_t i = 0; i < names.size(); ++i) {
            const Json committed = Layout(ReadHole(names[i]));
            bool found = false;
            // The variant that was kept is not stored in the hole, so each one is tried until a
            // layout matches. The search stops at the first match and fails only when all
            // kMatchVariants have been tried.
            for (int variant = 0; variant < kMatchVariants && !found; ++variant) {
                const auto hole = GenerateMatchHole(kind, int(i), kMatchSeed, variant, nullptr);
                found = hole && Layout(hole->course) == committed;
            }
            EXPECT_TRUE(found) << names[i] << " is not what generate-match lays out: run it again";
        }
    }
}

// Returns a reference into the course, so a case can change the zone in place. The zone is looked
// up by name because its index is not assumed.
Json& TeeZone(Json& course) {
    for (Json& zone : course["aiZones"])
        if (zone["name"] == "Zone_0_0") return zone;
    ADD_FAILURE() << "no tee zone";
    // A reference must be returned even after the failure is recorded, so the first zone serves.
    return course["aiZones"][0];
}

TEST(MatchContentTest, TheDataChecksCatchEachBrokenRule) {
    const MatchCatalog catalog = DefaultMatchCatalog();
    const Json good = ReadHole("Race_01");
    // Each case breaks one rule in a copy of Race_01 and gives a piece of the fault text that must
    // appear.
    struct Case {
        const char* what;
        std::function<void(Json&)> spoil;
        const char* fault;
    };
    // The powers 0, 0.05 and 1.5 lie on both sides of the allowed range from 0.1 to 1. In the case
    // of the low tee zone, the centre at 0 and the height of 0.8 put the top at 0.4, below the
    // fallback point at 0.5225.
    const Case cases[] = {
        {"HitPower 0", [](Json& j) { j["aiZones"][0]["targets"][0]["HitPower"] = 0; }, "outside [0.1, 1]"},
        {"HitPower below a bot's least", [](Json& j) { j["aiZones"][2]["targets"][0]["HitPower"] = 0.05; },
         "outside [0.1, 1]"},
        {"HitPower above 1", [](Json& j) { j["aiZones"][1]["targets"][0]["HitPower"] = 1.5; }, "outside [0.1, 1]"},
        {"the tee zone moved", [](Json& j) { TeeZone(j)["position"][0] = 5; }, "lies in no zone"},
        {"the tee zone too low",
         [](Json& j) {
             TeeZone(j)["position"][1] = 0;
             TeeZone(j)["size"][1] = 0.8;
         },
         "fallback point (0.5, 0.5225, 0.5) lies in no zone"},
        {"the green moved away",
         [](Json& j) {
             j["greens"][0]["outline"][0] = {0.5, 0.5};
         },
         "tee slot 0 is not on the green"},
    };
    for (const Case& c : cases) {
        Json json = good;
        c.spoil(json);
        // The spoiled hole must still parse as a course, so that the fault comes from the data
        // check and not from the parser.
        const std::vector<std::string> faults = CheckMatchHoleData(Parse("Race_01", json), catalog);
        ASSERT_FALSE(faults.empty()) << c.what;
        // One change can break several rules at once, so the expected text may be in any of the
        // faults.
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                                [&](const std::string& f) { return f.find(c.fault) != std::string::npos; }))
            << c.what << ": " << faults[0];
    }
}

}  // namespace
}  // namespace golf::courses
