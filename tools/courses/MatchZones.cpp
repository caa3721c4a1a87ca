/*
 * Tiles the ground under a hole's greens into grid cells and turns each cell that has a shot point
 * into an aiming zone with one or two targets. MatchArea answers what is playable and clear, Route
 * turns the tee-to-cup polyline into distances, and ChooseTargets combines both from the cell's
 * shot point. The cells are collected before the first zone is written, since a zone's size
 * depends on all four neighbours. GridCell and CellIndex are each other's counterpart and must
 * change together.
 */
#include "tools/courses/MatchZones.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

namespace golf::courses {
namespace {

constexpr float kClearance = 0.2f;  // a ball's radius and a little: the roll must not graze an edge or a block

// A polyline measured by distance. Points (0,0), (0,4), (3,4) give at = 0, 4, 7, so Point(5) is a
// third along the second leg, at (1,4). It needs at least one point, since length() reads the last
// entry.
struct Route {
    std::vector<eng::Vector2> points;
    std::vector<float> at;  // distance along the route to each point

    explicit Route(const std::vector<eng::Vector2>& p) : points(p) {
        float s = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            if (i) s += glm::length(p[i] - p[i - 1]);
            at.push_back(s);
        }
    }
    float length() const { return at.back(); }
    eng::Vector2 Point(float s) const {
        s = std::clamp(s, 0.0f, length());
        for (size_t i = 1; i < points.size(); ++i)
            if (s <= at[i] || i + 1 == points.size()) {
                // Two equal points in a row give a span of 0, which must not be divided by.
                const float span = at[i] - at[i - 1];
                return span > 0 ? points[i - 1] + (points[i] - points[i - 1]) * ((s - at[i - 1]) / span) : points[i];
            }
        return points.back();
    }
    float Project(eng::Vector2 p) const {
        float best = 0, bestDistance = 1e9f;
        for (size_t i = 1; i < points.size(); ++i) {
            const eng::Vector2 ab = points[i] - points[i - 1];
            const float len2 = glm::dot(ab, ab);
            const float t = len2 > 0 ? std::clamp(glm::dot(p - points[i - 1], ab) / len2, 0.0f, 1.0f) : 0.0f;
            const float d = glm::length(p - (points[i - 1] + ab * t));
            // The strict comparison keeps the earlier leg when two are equally near.
            if (d < bestDistance) {
                bestDistance = d;
                best = at[i - 1] + t * std::sqrt(len2);
            }
        }
        return best;
    }
};

// The cup when a straight roll reaches it; else the farthest reachable point ahead on the route (or beside it, for
// a block on the line), with a second, nearer one for a bot that plays safe; else a point just ahead.
std::vector<eng::Vector2> ChooseTargets(const MatchArea& area, const Route& route, eng::Vector2 from) {
    const eng::Vector2 cup = route.points.back();
    if (glm::length(cup - from) <= kTargetReach && area.Clear(from, cup, kClearance)) return {cup};
    const float s0 = route.Project(from);
    auto reachable = [&](float s, float nearest) -> std::optional<eng::Vector2> {
        const eng::Vector2 on = route.Point(s);
        // The route's direction from a short step either way. Point clamps to the route, so at
        // either end one half of the step still gives a direction.
        const eng::Vector2 ahead = route.Point(s + 0.05f) - route.Point(s - 0.05f);
        const eng::Vector2 side =
            glm::length(ahead) > 0 ? glm::normalize(eng::Vector2{-ahead.y, ahead.x}) : eng::Vector2{1, 0};
        // The route itself is tried first, then 0.6 and 1.1 to each side.
        for (float u : {0.0f, 0.6f, -0.6f, 1.1f, -1.1f}) {
            const eng::Vector2 c = on + side * u;
            const float d = glm::length(c - from);
            if (d >= nearest && d <= kTargetReach && area.Playable(c, kClearance) && area.Clear(from, c, kClearance))
                return c;
        }
        return std::nullopt;
    };
    // Searches from far to near, so the first hit is the farthest. It starts 9 along the route
    // though the reach is 6, because a route with corners is longer than the straight line to the
    // same point.
    for (float s = std::min(route.length(), s0 + 9); s > s0 + 0.5f; s -= 0.25f) {
        const auto far = reachable(s, 1.0f);
        if (!far) continue;
        // With s0 = 2 and s = 8 the nearer target is sought at 5.3 along the route. It must lie at
        // least 1.5 from the shot point, else the far target stands alone.
        if (const auto nearer = reachable(s0 + (s - s0) * 0.55f, 1.5f)) return {*far, *nearer};
        return {*far};
    }
    // This point is not tested for a clear roll; it only ensures that a zone has a target.
    return {route.Point(s0 + 1.5f)};
}

Json Vec3(eng::Vector3 v) { return {Round3(v.x), Round3(v.y), Round3(v.z)}; }

}  // namespace

Json PlanAiZones(const CourseData& course, const std::vector<eng::Vector2>& route) {
    const MatchArea area(course);
    const Route path(route);
    // Without any outline the bounds stay inverted, both loops run zero times and the result is an
    // empty array.
    eng::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const GreenData& g : course.greens)
        for (eng::Vector2 p : g.outline) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    const int x0 = CellIndex(lo.x), x1 = CellIndex(hi.x), z0 = CellIndex(lo.y), z1 = CellIndex(hi.y);
    std::set<std::pair<int, int>> cells;
    for (int iz = z0; iz <= z1; ++iz)
        for (int ix = x0; ix <= x1; ++ix)
            if (area.ShotPoint(GridCell(ix, iz))) cells.insert({ix, iz});
    auto zone = [&](int ix, int iz) { return cells.count({ix, iz}) > 0; };
    Json zones = Json::array();
    for (int iz = z0; iz <= z1; ++iz)
        for (int ix = x0; ix <= x1; ++ix) {
            if (!zone(ix, iz)) continue;
            // A strip too thin for the grid to find still holds a ball against a wall: the neighbour's skirt
            // covers it.
            Rect2 box = GridCell(ix, iz);
            if (!zone(ix - 1, iz)) box.min.x -= kZoneSkirt;
            if (!zone(ix + 1, iz)) box.max.x += kZoneSkirt;
            if (!zone(ix, iz - 1)) box.min.y -= kZoneSkirt;
            if (!zone(ix, iz + 1)) box.max.y += kZoneSkirt;
            const Rect2 cell = GridCell(ix, iz);
            // The widened box may have no shot point of its own; the bare cell had one when it
            // entered the set.
            auto from = area.ShotPoint(box);
            if (!from) from = area.ShotPoint(cell);
            Json targets = Json::array();
            for (eng::Vector2 t : ChooseTargets(area, path, *from))
                targets.push_back({{"position", Vec3({t.x, area.HeightAt(t), t.y})}, {"HitPower", 0.5}});
            const eng::Vector2 c = box.Centre(), size = box.max - box.min;
            // The name carries the cell's indices, so the tee cell is Zone_0_0. In height each box
            // is centred at 0.5 and 1.8 tall.
            zones.push_back({{"name", "Zone_" + std::to_string(ix) + "_" + std::to_string(iz)},
                             {"position", Vec3({c.x, (kZoneBottom + kZoneTop) / 2, c.y})},
                             {"size", Vec3({size.x, kZoneTop - kZoneBottom, size.y})},
                             {"targets", targets}});
        }
    return zones;
}

namespace {
// Cell 0 is wider than the rest, so the two sides count from its edges: cell 1 starts at 1.6, cell
// 2 at 3.6, cell -1 at -3.6.
float CellEdge(int k) {  // the lower edge of cell k
    return k >= 1 ? kTeeCell / 2 + kZoneCell * float(k - 1) : -kTeeCell / 2 - kZoneCell * float(-k);
}
}  // namespace

Rect2 GridCell(int ix, int iz) { return {{CellEdge(ix), CellEdge(iz)}, {CellEdge(ix + 1), CellEdge(iz + 1)}}; }

// A lower edge belongs to its cell and an upper edge to the next one: -1.6 gives 0, 1.6 gives 1
// and -3.6 gives -1.
int CellIndex(float v) {
    if (v < -kTeeCell / 2) return -int(std::ceil((-kTeeCell / 2 - v) / kZoneCell));
    if (v < kTeeCell / 2) return 0;
    return 1 + int(std::floor((v - kTeeCell / 2) / kZoneCell));
}

Rect2 ZoneCell(const AiZoneData& zone) {
    const eng::Vector2 c{zone.box.position.x, zone.box.position.z};
    const eng::Vector2 half{zone.box.size.x / 2, zone.box.size.z / 2};
    return {c - half, c + half};
}

bool ZoneContains(const AiZoneData& zone, const eng::Vector3& point) {
    // Into the box's frame, so a turned zone is honoured too.
    const eng::Vector3 local = glm::inverse(eng::Euler(zone.box.rotation)) * (point - zone.box.position);
    // Points exactly on a face count as inside.
    const eng::Vector3 half = zone.box.size * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

}  // namespace golf::courses
