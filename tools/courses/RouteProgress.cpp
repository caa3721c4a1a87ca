#include "tools/courses/RouteProgress.h"

#include <cmath>
#include <limits>

#include "tools/courses/HoleLayout.h"

namespace golf::courses {

namespace {
float Flat(const eng::Vector3& a, const eng::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
constexpr float kHalf = HoleLayout::kTileSize / 2 + 0.05f;
}  // namespace

RouteProgress::RouteProgress(const CourseData& course) : points_(course.route) {
    if (points_.size() < 2) points_ = {course.tee, {course.cup.position.x, course.CupHeight(), course.cup.position.y}};
    const size_t n = points_.size() - 1;
    targets_.resize(n);
    rest_.assign(n + 1, 0);
    for (size_t k = n; k-- > 0;) {
        const eng::Vector3& next = points_[k + 1];
        const bool jump = k + 1 < n && Flat(points_[k], next) > HoleLayout::kTileSize * 1.1f;
        targets_[k] = next;
        float link = Flat(points_[k], next);
        if (jump) {
            // The far tile is reached through the teleporter on this tile.
            float best = std::numeric_limits<float>::max();
            for (const ElementData& e : course.elements)
                if (std::holds_alternative<TeleporterData>(e.settings) && Flat(e.box.position, points_[k]) < best) {
                    best = Flat(e.box.position, points_[k]);
                    targets_[k] = e.box.position;
                }
            link = Flat(points_[k], targets_[k]);
        }
        rest_[k] = link + rest_[k + 1];
    }
}

int RouteProgress::TileOf(const eng::Vector3& ball) const {
    for (size_t k = 0; k + 1 < points_.size(); ++k) {
        const eng::Vector3& c = points_[k];
        if (std::fabs(ball.x - c.x) <= kHalf && std::fabs(ball.z - c.z) <= kHalf && std::fabs(ball.y - c.y) < 1.0f)
            return int(k);
    }
    return -1;
}

eng::Vector3 RouteProgress::NextTarget(int k) const { return targets_[size_t(k)]; }

float RouteProgress::Remaining(const eng::Vector3& ball) const {
    const int k = TileOf(ball);
    if (k < 0) return std::numeric_limits<float>::infinity();
    // Through a teleporter the way on starts at the far tile, so both cases add the rest from the next point.
    return Flat(ball, targets_[size_t(k)]) + rest_[size_t(k) + 1];
}

}  // namespace golf::courses
