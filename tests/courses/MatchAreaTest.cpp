/*
 * Asks a small parsed lane where a ball may lie, roll and be shot from, then checks the grid of
 * zones planned over the same lane. The zone test joins the two halves: it turns the planned JSON
 * back into zone data and uses MatchArea to decide which points must be covered and whether the
 * targets can be reached. Distances are in course units, and the last argument of the area's
 * queries is the margin to keep from edges and blocks.
 */
#include "tools/courses/MatchArea.h"

#include <gtest/gtest.h>

#include "game/play/course/CourseParser.h"
#include "tools/courses/MatchZones.h"

namespace golf::courses {
namespace {

// A lane 4 wide and 10 long with a block across its middle, leaving gaps at both sides.
CourseData Lane() {
    // The block covers x -1 to 1 and z 3.75 to 4.25, so each gap is 1 wide. The booster covers x 1
    // to 2 and z 5.5 to 6.5, in line with the right-hand gap.
    const char* text = R"({ "world": "River", "tee": [0, 0.11, 0], "cup": { "position": [0, 8] },
        "greens": [ { "rect": { "min": [-2, -1.5], "max": [2, 9] } } ],
        "blocks": [ { "position": [0, 0.2, 4], "size": [2, 0.4, 0.5] } ],
        "elements": [ { "type": "Booster", "position": [1.5, 0.01, 6], "size": [1, 0.02, 1], "boosterPower": 3 } ] })";
    auto parsed = ParseCourse("Lane.json", text);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return *parsed.course;
}

TEST(MatchAreaTest, PlayableGroundIsOnTheGreenAndClearOfEdgesAndBlocks) {
    const MatchArea area(Lane());
    // With a margin of 0.2, x = 1.9 fails for being 0.1 from the edge at 2, and z = 4.4 for being
    // 0.15 from the block's face at 4.25. At x = 1.6 there is 0.4 to the edge and 0.6 to the
    // block.
    struct Case {
        eng::Vector2 p;
        bool playable, restable;
    } cases[] = {
        {{0, 0}, true, true},     {{1.9f, 0}, false, false},  // too near the edge
        {{0, 4}, false, false},   {{0, 4.4f}, false, false},  // in and against the block
        {{1.6f, 4}, true, true},  {{3, 0}, false, false},     // beside the block; off the green
        {{1.5f, 6}, true, false},                             // a pad pushes the ball on
    };
    for (const Case& c : cases) {
        EXPECT_EQ(area.Playable(c.p, 0.2f), c.playable) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(area.Restable(c.p, 0.2f), c.restable) << c.p.x << ", " << c.p.y;
    }
}

TEST(MatchAreaTest, ARollIsClearOnlyWhenNoBlockOrEdgeIsInTheWay) {
    const MatchArea area(Lane());
    EXPECT_FALSE(area.Clear({0, 1}, {0, 7}, 0.2f));       // through the block
    // This roll passes over the booster: a pad rules out resting on it, not rolling across.
    EXPECT_TRUE(area.Clear({1.6f, 1}, {1.6f, 7}, 0.2f));  // past it
    EXPECT_FALSE(area.Clear({0, 1}, {3, 1}, 0.2f));       // over the edge
}

TEST(MatchAreaTest, AShotPointIsTheRestablePointNearestTheCellsCentre) {
    const MatchArea area(Lane());
    // The cell's centre (0, 4) is inside the block. With a margin of 0.15 only strips 0.1 deep
    // remain in the cell, below z = 3.6 and above z = 4.4.
    const auto inBlock = area.ShotPoint({{-1, 3.5f}, {1, 4.5f}});
    ASSERT_TRUE(inBlock);
    EXPECT_TRUE(area.Restable(*inBlock, 0.15f));
    EXPECT_FALSE(area.ShotPoint({{3, 0}, {5, 2}}));  // no green there
}

TEST(MatchZonesTest, TheGridHasALargerTeeCellAndCellsOfTwoAround) {
    const Rect2 tee = GridCell(0, 0);
    EXPECT_EQ(tee.min, eng::Vector2(-1.6f, -1.6f));
    EXPECT_EQ(tee.max, eng::Vector2(1.6f, 1.6f));
    // Cell 1 runs from 1.6 to 3.6 and cell -1 from -3.6 to -1.6, so neighbours share their
    // borders.
    EXPECT_EQ(GridCell(1, -1).min, eng::Vector2(1.6f, -3.6f));
    EXPECT_EQ(GridCell(-2, 2).max, eng::Vector2(-3.6f, 5.6f));
    // Values on a border, such as 1.6, may go to either neighbour, since both bounds are checked
    // inclusively.
    for (float v : {-7.0f, -3.6f, -1.7f, -1.6f, 0.0f, 1.59f, 1.6f, 3.61f, 9.0f}) {
        const Rect2 cell = GridCell(CellIndex(v), 0);
        EXPECT_LE(cell.min.x, v) << v;
        EXPECT_GE(cell.max.x, v) << v;
    }
}

TEST(MatchZonesTest, TheLaneIsTiledWithoutGapsAndEveryZoneAimsAhead) {
    const CourseData lane = Lane();
    const Json zones = PlanAiZones(lane, {{0, 0}, {0, 8}});
    CourseData withZones = lane;
    for (const Json& z : zones) {
        AiZoneData zone;
        zone.box.position = {z["position"][0], z["position"][1], z["position"][2]};
        zone.box.size = {z["size"][0], z["size"][1], z["size"][2]};
        ASSERT_FALSE(z["targets"].empty());
        for (const Json& t : z["targets"])
            zone.targets.push_back({{t["position"][0], t["position"][1], t["position"][2]}, 0.5f});
        // Kept in the order of the JSON list, because the tee's zone is later looked up by its
        // index there.
        withZones.aiZones.push_back(zone);
    }
    const MatchArea area(lane);
    // Samples the green every 0.3; points at the block, on the booster or too near an edge need no
    // zone and are skipped.
    for (float x = -1.8f; x <= 1.8f; x += 0.3f)
        for (float z = -1.3f; z <= 8.8f; z += 0.3f) {
            if (!area.Restable({x, z}, 0.15f)) continue;
            const eng::Vector3 p{x, 0.11f, z};
            EXPECT_TRUE(std::any_of(withZones.aiZones.begin(), withZones.aiZones.end(),
                                    [&](const AiZoneData& zone) { return ZoneContains(zone, p); }))
                << x << ", " << z;
        }
    // The tee zone's target is ahead and reachable past the block, never through it.
    const AiZoneData& tee = withZones.aiZones[size_t(
        std::find_if(zones.begin(), zones.end(), [](const Json& z) { return z["name"] == "Zone_0_0"; }) -
        zones.begin())];
    // Straight up the middle a target has to stop by about z = 3.55, the block's near face less
    // the margin of 0.2.
    for (const AiTargetData& t : tee.targets) {
        EXPECT_GT(t.position.z, 1.0f);
        EXPECT_TRUE(area.Clear({0, 0}, {t.position.x, t.position.z}, 0.2f));
    }
}

}  // namespace
}  // namespace golf::courses
