/*
 * Match holes are generated for both kinds, Race and Closest, and checked as laid out, without
 * playing a shot. AllHoles builds the set once, sends each hole through its JSON text and the
 * game's parser, and keeps both forms; most tests loop over that shared, read-only list. The
 * geometry tests work on the parsed form in the x-z plane, with ReachDistance measuring how close
 * an obstacle comes to a point. The test on seeds calls the generator directly, since it needs
 * other seeds and variants.
 */
#include "tools/courses/MatchHoleGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <variant>

#include "game/play/course/CourseParser.h"
#include "tools/courses/MatchCatalog.h"
#include "tools/courses/MatchVerifier.h"
#include "tools/courses/MatchZones.h"

namespace golf::courses {
namespace {

// One generated hole in both forms: `hole` holds the generator's JSON, `course` what the parser
// made of it.
struct Generated {
    MatchKind kind;
    int index;
    GeneratedHole hole;
    CourseData course;
};

// Every hole of both kinds as the generator lays it out (before calibration), parsed.
const std::vector<Generated>& AllHoles() {
    // A static local is filled on the first call and reused after that, so a failure in here is
    // reported under whichever test asks first. The lambda returns a value, which rules out
    // ASSERT_ macros; it uses EXPECT_ and skips the broken hole instead.
    static const std::vector<Generated> holes = [] {
        std::vector<Generated> out;
        for (MatchKind kind : {MatchKind::Race, MatchKind::Closest})
            for (int i = 0; i < 15; ++i) {
                std::string error;
                auto hole = GenerateMatchHole(kind, i, kMatchSeed, 0, &error);
                EXPECT_TRUE(hole) << error;
                if (!hole) continue;
                auto parsed = ParseCourse(hole->name + ".json", FormatJson(hole->course));
                EXPECT_TRUE(parsed.ok()) << parsed.error;
                if (parsed.ok()) out.push_back({kind, i, *hole, *parsed.course});
            }
        return out;
    }();
    return holes;
}

TEST(MatchHoleGeneratorTest, TheSameSeedGivesTheSameTextAndAnotherSeedOrVariantAnother) {
    for (MatchKind kind : {MatchKind::Race, MatchKind::Closest}) {
        const auto a = GenerateMatchHole(kind, 4, kMatchSeed, 0, nullptr);
        const auto b = GenerateMatchHole(kind, 4, kMatchSeed, 0, nullptr);
        const auto c = GenerateMatchHole(kind, 4, kMatchSeed + 1, 0, nullptr);
        const auto d = GenerateMatchHole(kind, 4, kMatchSeed, 1, nullptr);
        ASSERT_TRUE(a && b && c && d);
        EXPECT_EQ(FormatJson(a->course), FormatJson(b->course));
        // Just the greens are compared, so that a difference has to be in the layout itself and
        // not in some other field.
        EXPECT_NE(FormatJson(a->course["greens"]), FormatJson(c->course["greens"]));
        EXPECT_NE(FormatJson(a->course["greens"]), FormatJson(d->course["greens"]));
    }
}

TEST(MatchHoleGeneratorTest, EveryHoleMeetsTheBotsContractBeforeCalibration) {
    const MatchCatalog catalog = DefaultMatchCatalog();
    // Failed holes are left out of the list, so without this count (2 kinds of 15) the loop would
    // pass over them in silence.
    ASSERT_EQ(AllHoles().size(), 30u);
    for (const Generated& g : AllHoles())
        EXPECT_EQ(CheckMatchHoleData(g.course, catalog), std::vector<std::string>{}) << g.hole.name;
}

TEST(MatchHoleGeneratorTest, HolesAreDistinctAndInTheirWorldsLook) {
    std::set<std::string> layouts, worlds;
    for (const Generated& g : AllHoles()) {
        layouts.insert(FormatJson(g.hole.course["greens"]));
        worlds.insert(g.course.world);
        ASSERT_TRUE(g.course.scenery);
        EXPECT_EQ(g.course.scenery->landscape, g.course.world) << g.hole.name;
    }
    // A set drops duplicates, so the sizes match only if no two holes have the same greens.
    EXPECT_EQ(layouts.size(), AllHoles().size());
    // Comparing whole sets demands that each of the five worlds turns up and that no other does.
    EXPECT_EQ(worlds, (std::set<std::string>{"Desert", "Beach", "River", "Space", "Castle"}));
}

bool Moves(const ElementData& e) {
    return std::holds_alternative<RotateObjectData>(e.settings) ||
           std::holds_alternative<MovingPlatformData>(e.settings);
}

TEST(MatchHoleGeneratorTest, RaceHolesBendAndCarryAStaticAndAMovingObstacle) {
    for (const Generated& g : AllHoles()) {
        if (g.kind != MatchKind::Race) continue;
        EXPECT_GE(g.course.par, 3) << g.hole.name;
        EXPECT_LE(g.course.par, 5) << g.hole.name;
        // A straight lane has four corners; every bend adds two.
        EXPECT_GE(g.course.greens[0].outline.size(), 6u) << g.hole.name;
        EXPECT_TRUE(std::any_of(g.course.elements.begin(), g.course.elements.end(), Moves)) << g.hole.name;
        // Walls are solids too; a bumper or a gate adds blocks beyond them.
        EXPECT_GT(g.course.solids.size(), g.course.greens[0].outline.size()) << g.hole.name;
    }
}

// How near the element's reach (all the ground it sweeps or pushes on) comes to p, in the x-z plane.
float ReachDistance(const ElementData& e, eng::Vector2 p) {
    // A rotating bar sweeps a circle with half its length as radius: for size.x = 2, a point 1.5
    // from the centre is 0.5 away. Inside the circle this result is negative, while the box cases
    // below stop at 0.
    const eng::Vector2 at{e.box.position.x, e.box.position.z};
    if (std::holds_alternative<RotateObjectData>(e.settings)) return glm::length(p - at) - e.box.size.x / 2;
    eng::Vector2 lo, hi;
    if (const auto* slider = std::get_if<MovingPlatformData>(&e.settings)) {
        // MinX and MaxX bound the slider's centre, so half its width is added at both ends: from
        // -1 to 1 with a width of 1, it covers -1.5 to 1.5. Its own x position plays no part.
        lo = {slider->MinX - e.box.size.x / 2, at.y - e.box.size.z / 2};
        hi = {slider->MaxX + e.box.size.x / 2, at.y + e.box.size.z / 2};
    } else {  // a pad, turned about the vertical
        const float c = std::abs(std::cos(glm::radians(e.box.rotation.y)));
        const float s = std::abs(std::sin(glm::radians(e.box.rotation.y)));
        // Half the sides of the upright box around the turned pad. A 2 by 1 pad gives (1, 0.5)
        // unturned, (0.5, 1) at 90 degrees and about (1.12, 0.93) at 30. On a slant the box is
        // larger than the pad, so the distance comes out too small rather than too large.
        const eng::Vector2 half{c * e.box.size.x / 2 + s * e.box.size.z / 2,
                                s * e.box.size.x / 2 + c * e.box.size.z / 2};
        lo = at - half;
        hi = at + half;
    }
    // On each axis at most one of the differences is positive, and none within the box's span. For
    // a box from (1, 0) to (3, 1) and p = (0, 3) this leaves (1, 2), a distance of about 2.24.
    return glm::length(glm::max(glm::max(lo - p, p - hi), eng::Vector2{0, 0}));
}

TEST(MatchHoleGeneratorTest, ClosestHolesAreApproachesWithSomethingBesideTheLineAndAnOpenEdge) {
    for (const Generated& g : AllHoles()) {
        if (g.kind != MatchKind::Closest) continue;
        EXPECT_EQ(g.course.par, 2) << g.hole.name;
        const eng::Vector2 cup = g.course.cup.position;
        EXPECT_GT(glm::length(cup), 4.4f) << g.hole.name;
        // Within a target's reach of every point of the tee zone's middle, so its target is the cup.
        EXPECT_LT(glm::length(cup - eng::Vector2{0, -0.25f}), kTargetReach) << g.hole.name;
        // Without an element the loop below would check nothing and still pass.
        ASSERT_FALSE(g.course.elements.empty()) << g.hole.name;
        // A straight shot at the cup passes every element (the generator keeps 0.5 across, less on a slant); one a
        // few degrees off meets it.
        for (const ElementData& e : g.course.elements) {
            float nearest = 1e9f;
            // The line from the origin to the cup is sampled in about a hundred steps, some 0.05
            // apart for a cup 5 away, which is fine enough for the bounds below.
            for (float t = 0; t <= 1; t += 0.01f) nearest = std::min(nearest, ReachDistance(e, cup * t));
            EXPECT_GT(nearest, 0.4f) << g.hole.name << " " << e.name;
            EXPECT_LT(nearest, 0.7f) << g.hole.name << " " << e.name;
        }
        size_t walls = 0;
        // rfind with position 0 matches only at the start of the name, and the resulting bool adds
        // 0 or 1. Fewer walls than outline corners means that some edge has none: a green of four
        // corners may have three at most.
        for (const SolidData& s : g.course.solids) walls += s.name.rfind("Wall_", 0) == 0;
        EXPECT_LT(walls, g.course.greens[0].outline.size()) << g.hole.name;
    }
}

}  // namespace
}  // namespace golf::courses
