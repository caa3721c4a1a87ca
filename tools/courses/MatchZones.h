#pragma once
// The bots' aiming data of a match hole: the course's ground is tiled by a grid of square zones (a larger cell
// on the tee, so all six tee slots and the bots' fallback point share one zone), and every cell a ball can lie in
// becomes a zone whose targets lie ahead on the hole's route, reachable by a straight roll. HitPower is left at a
// placeholder for the calibrator to set by simulation.
#include <vector>

#include "engine/math/Math.h"
#include "game/play/course/CourseData.h"
#include "tools/courses/MatchArea.h"
#include "tools/courses/MatchJson.h"

namespace golf::courses {

// The grid: the tee cell spans [-1.6, 1.6] in x and z (all six slots and the fallback point), every other cell
// is 2 wide, so a bot's shot point is never far from where its ball lies.
inline constexpr float kTeeCell = 3.2f;
inline constexpr float kZoneCell = 2.0f;
inline constexpr float kZoneSkirt = 0.5f;    // how far a zone reaches over a neighbour cell that is no zone
inline constexpr float kZoneBottom = -0.4f;  // below every green of a match hole
inline constexpr float kZoneTop = 1.4f;      // above the fallback point's 0.5225
// The farthest a target lies from its zone's shot point: a full shot rolls about 6.9 on a flat green.
inline constexpr float kTargetReach = 6.0f;

// `route` runs from the tee to the cup along the way a good player goes (corner to corner).
Json PlanAiZones(const CourseData& course, const std::vector<eng::Vector2>& route);

// Cell (ix, iz) of the grid; cell (0, 0) is the tee cell.
Rect2 GridCell(int ix, int iz);
// The index of the cell holding coordinate v (on either axis).
int CellIndex(float v);

// The ground an aiming zone covers, from its box (zones of match holes are not turned).
Rect2 ZoneCell(const AiZoneData& zone);
bool ZoneContains(const AiZoneData& zone, const eng::Vector3& point);

}  // namespace golf::courses
