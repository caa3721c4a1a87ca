#pragma once
// How far a ball still is from the cup along a hole's route: the route's points are the centres of its tiles and
// then the cup; a ball is placed on the tile it lies on and measured to the next point (or, before a
// teleporter's jump, to the teleporter), plus the rest of the route. The solver's sense of progress.
#include <vector>

#include "engine/math/Math.h"
#include "game/play/course/CourseData.h"

namespace golf::courses {

class RouteProgress {
public:
    explicit RouteProgress(const CourseData& course);

    // Route length still to go; infinity when the ball lies on no tile of the route.
    float Remaining(const eng::Vector3& ball) const;
    // The index of the tile the ball lies on, or -1.
    int TileOf(const eng::Vector3& ball) const;
    // Where a ball on tile `k` heads next: the following point of the route, or the teleporter.
    eng::Vector3 NextTarget(int k) const;
    const std::vector<eng::Vector3>& points() const { return points_; }

private:
    std::vector<eng::Vector3> points_;   // tile centres, then the cup
    std::vector<eng::Vector3> targets_;  // per tile
    std::vector<float> rest_;            // route length from each tile centre to the cup
};

}  // namespace golf::courses
