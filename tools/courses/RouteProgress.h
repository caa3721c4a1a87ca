#pragma once
// How far a ball still is from the cup along a hole's route: the route's points are the centres of its tiles and
// then the cup, and each short cut adds the cells it crosses. A ball is placed on the tile (or cell) it lies on and
// measured along the shortest way on from there: to the next point of each way out (before a teleporter's jump,
// to the teleporter), plus the rest of that way. The solver's sense of progress.
#include <vector>

#include "engine/math/Math.h"
#include "game/play/course/CourseData.h"

namespace golf::courses {

class RouteProgress {
public:
    explicit RouteProgress(const CourseData& course);

    // Route length still to go; infinity when the ball lies on no tile of the route.
    float Remaining(const eng::Vector3& ball) const;
    // The index of the tile or short cut cell the ball lies on, or -1.
    int TileOf(const eng::Vector3& ball) const;
    // Where a ball on tile `k` may aim: for every way out of it, the point it heads for (the next tile, a short
    // cut's cell or the teleporter) and then up to `further` points (tiles, cells or the cup) along the shortest
    // way on.
    std::vector<eng::Vector3> Ahead(int k, int further) const;
    // The route's tile centres, then the cup.
    const std::vector<eng::Vector3>& points() const { return route_; }

private:
    struct Link {
        size_t to;
        eng::Vector3 aim;  // where a ball heads to take the link
        float length;
    };
    size_t Next(size_t from) const;  // the link of `from` on its shortest way to the cup

    std::vector<eng::Vector3> route_;
    std::vector<eng::Vector3> points_;      // the route's points, then the short cuts' cells
    size_t cup_ = 0;                        // index of the cup in points_
    std::vector<std::vector<Link>> links_;  // per point
    std::vector<float> rest_;               // shortest way from each point to the cup
};

}  // namespace golf::courses
