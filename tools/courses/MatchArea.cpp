/*
 * Reduces a course to flat shapes in x-z and answers point and segment questions about them. The
 * constructor takes the greens' outlines and turns solids and booster elements into rotated
 * rectangles, which nothing changes afterwards. Playable tests greens and solids, Restable adds
 * the pads, Clear samples Playable along a line, and ShotPoint searches a cell with Restable.
 */
#include "tools/courses/MatchArea.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

namespace golf::courses {
namespace {

// Even-odd rule: each edge crossed by a ray from p towards +x flips the answer, so winding order
// does not matter. An empty outline gives false, as the loop never runs.
bool InsideOutline(const std::vector<eng::Vector2>& poly, eng::Vector2 p) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const eng::Vector2 a = poly[i], b = poly[j];
        // The first test lets through only edges whose ends lie on different sides of p.y, so the
        // division never meets a zero height. For the edge (2,0)-(2,4) and p (1,1), the crossing
        // is at x = 2, beyond 1, and flips.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

float SegmentDistance(eng::Vector2 p, eng::Vector2 a, eng::Vector2 b) {
    const eng::Vector2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Clamping keeps the nearest point on the segment; a repeated outline point has zero length
    // and is measured as a point.
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

float EdgeDistance(const std::vector<eng::Vector2>& poly, eng::Vector2 p) {
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        best = std::min(best, SegmentDistance(p, poly[j], poly[i]));
    return best;
}

}  // namespace

MatchArea::Solid MatchArea::Footprint(const BoxShape& box) {
    const float yaw = glm::radians(box.rotation.y);
    return {{box.position.x, box.position.z}, {box.size.x / 2, box.size.z / 2}, std::cos(yaw), std::sin(yaw)};
}

bool MatchArea::Inside(const Solid& s, eng::Vector2 p, float margin) {
    // Into the box's frame: a yaw of the box turns its local x towards world -z.
    const eng::Vector2 d = p - s.centre;
    const float lx = d.x * s.cosYaw - d.y * s.sinYaw;
    const float lz = d.x * s.sinYaw + d.y * s.cosYaw;
    // The margin widens each half extent separately, so the grown box keeps square corners.
    return std::abs(lx) < s.half.x + margin && std::abs(lz) < s.half.y + margin;
}

MatchArea::MatchArea(const CourseData& course) : greens_(course.greens) {
    for (const SolidData& s : course.solids) solids_.push_back(Footprint(s.box));
    for (const ElementData& e : course.elements)
        if (std::holds_alternative<BoosterData>(e.settings) || std::holds_alternative<ForwardBoosterData>(e.settings))
            pads_.push_back(Footprint(e.box));
}

bool MatchArea::Restable(eng::Vector2 p, float margin) const {
    if (!Playable(p, margin)) return false;
    return std::none_of(pads_.begin(), pads_.end(), [&](const Solid& s) { return Inside(s, p, margin); });
}

bool MatchArea::Playable(eng::Vector2 p, float margin) const {
    bool onGreen = false;
    // The margin must hold within a single green: a point close to a seam between two greens is
    // too near an edge of both.
    for (const GreenData& g : greens_)
        if (InsideOutline(g.outline, p) && EdgeDistance(g.outline, p) >= margin) onGreen = true;
    if (!onGreen) return false;
    return std::none_of(solids_.begin(), solids_.end(), [&](const Solid& s) { return Inside(s, p, margin); });
}

bool MatchArea::Clear(eng::Vector2 from, eng::Vector2 to, float margin) const {
    // Rounding up keeps samples at most 0.1 apart: 0.25 gives 3 steps and 4 samples. The minimum
    // of 1 avoids dividing by zero when both ends coincide.
    const int steps = std::max(1, int(std::ceil(glm::length(to - from) / 0.1f)));
    for (int i = 0; i <= steps; ++i)
        if (!Playable(from + (to - from) * (float(i) / steps), margin)) return false;
    return true;
}

std::optional<eng::Vector2> MatchArea::ShotPoint(const Rect2& cell) const {
    constexpr int kSteps = 16;
    // A wider margin wins over closeness to the centre: 0.3 is tried only when no grid point
    // passes at 0.45.
    for (float margin : {0.45f, 0.3f, 0.15f}) {
        std::optional<eng::Vector2> best;
        float bestDistance = std::numeric_limits<float>::max();
        for (int i = 0; i <= kSteps; ++i)
            for (int j = 0; j <= kSteps; ++j) {
                const eng::Vector2 p{cell.min.x + (cell.max.x - cell.min.x) * i / kSteps,
                                     cell.min.y + (cell.max.y - cell.min.y) * j / kSteps};
                const float d = glm::length(p - cell.Centre());
                if (d < bestDistance && Restable(p, margin)) {
                    best = p;
                    bestDistance = d;
                }
            }
        if (best) return best;
    }
    return std::nullopt;
}

float MatchArea::HeightAt(eng::Vector2 p) const {
    for (const GreenData& g : greens_)
        if (InsideOutline(g.outline, p)) return g.HeightAt(p);
    return 0;
}

}  // namespace golf::courses
