/*
 * Builds a small directed graph once, in the constructor, and answers queries from it. The route's
 * points come first and the short cuts' cells after them, so cup_ stays valid while cells are
 * added. rest_ holds the shortest way from each point to the cup; Next, Ahead and Remaining read
 * it.
 */
#include "tools/courses/RouteProgress.h"

#include <cmath>
#include <limits>

#include "tools/courses/HoleLayout.h"

namespace golf::courses {

namespace {
float Flat(const eng::Vector3& a, const eng::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
// The extra 0.05 lets a ball on the border between two tiles count as on one.
constexpr float kHalf = HoleLayout::kTileSize / 2 + 0.05f;
constexpr float kFar = std::numeric_limits<float>::infinity();
}  // namespace

RouteProgress::RouteProgress(const CourseData& course) : route_(course.route) {
    if (route_.size() < 2) route_ = {course.tee, {course.cup.position.x, course.CupHeight(), course.cup.position.y}};
    points_ = route_;
    cup_ = route_.size() - 1;
    links_.resize(points_.size());
    for (size_t k = 0; k < cup_; ++k) {
        const eng::Vector3& next = points_[k + 1];
        eng::Vector3 aim = next;
        // Neighbouring centres lie about one tile apart, so a wider gap marks a jump. The link
        // then ends at the nearest teleporter and the jump itself adds no length. The last link,
        // to the cup, is exempt.
        if (k + 1 < cup_ && Flat(points_[k], next) > HoleLayout::kTileSize * 1.1f) {
            // The far tile is reached through the teleporter on this tile.
            float best = std::numeric_limits<float>::max();
            for (const ElementData& e : course.elements)
                if (std::holds_alternative<TeleporterData>(e.settings) && Flat(e.box.position, points_[k]) < best) {
                    best = Flat(e.box.position, points_[k]);
                    aim = e.box.position;
                }
        }
        links_[k].push_back({k + 1, aim, Flat(points_[k], aim)});
    }
    // A short cut is a chain of one-way links from its first tile through its cells to its last
    // tile. With no cells it is a single direct link.
    for (const RouteShortcut& sc : course.shortcuts) {
        if (sc.from < 0 || size_t(sc.to) >= cup_ || sc.from >= sc.to) continue;  // the parser refuses such
        size_t at = size_t(sc.from);
        for (const eng::Vector3& cell : sc.via) {
            points_.push_back(cell);
            links_.push_back({});
            links_[at].push_back({points_.size() - 1, cell, Flat(points_[at], cell)});
            at = points_.size() - 1;
        }
        const eng::Vector3& end = points_[size_t(sc.to)];
        links_[at].push_back({size_t(sc.to), end, Flat(points_[at], end)});
    }
    // Shortest ways to the cup; the graphs are a handful of points, so relaxing every link until nothing changes
    // is plenty.
    rest_.assign(points_.size(), kFar);
    // Distances spread back from the cup. Points that cannot reach it stay at infinity.
    rest_[cup_] = 0;
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t p = 0; p < points_.size(); ++p)
            for (const Link& l : links_[p])
                if (l.length + rest_[l.to] < rest_[p]) rest_[p] = l.length + rest_[l.to], changed = true;
    }
}

// Route tiles are tested before short cut cells, so where they overlap the tile wins. The height
// test separates tiles that lie above one another.
int RouteProgress::TileOf(const eng::Vector3& ball) const {
    for (size_t k = 0; k < points_.size(); ++k) {
        if (k == cup_) continue;
        const eng::Vector3& c = points_[k];
        if (std::fabs(ball.x - c.x) <= kHalf && std::fabs(ball.z - c.z) <= kHalf && std::fabs(ball.y - c.y) < 1.0f)
            return int(k);
    }
    return -1;
}

// Gives an index into links_[from], not a point, and needs at least one link there.
size_t RouteProgress::Next(size_t from) const {
    size_t best = 0;
    for (size_t i = 1; i < links_[from].size(); ++i) {
        const Link& l = links_[from][i];
        const Link& b = links_[from][best];
        if (l.length + rest_[l.to] < b.length + rest_[b.to]) best = i;
    }
    return best;
}

// k must be a valid index, so a -1 from TileOf has to be caught first. After a teleporter link the
// list goes on past the far tile, which is not listed itself.
std::vector<eng::Vector3> RouteProgress::Ahead(int k, int further) const {
    std::vector<eng::Vector3> out;
    for (const Link& first : links_[size_t(k)]) {
        out.push_back(first.aim);
        size_t at = first.to;
        for (int n = 0; n < further && at != cup_ && !links_[at].empty(); ++n) {
            at = links_[at][Next(at)].to;
            out.push_back(points_[at]);
        }
    }
    return out;
}

float RouteProgress::Remaining(const eng::Vector3& ball) const {
    const int k = TileOf(ball);
    if (k < 0) return kFar;
    // Through a teleporter the way on starts at the far tile, so every link adds the rest from where it leads.
    float best = kFar;
    // Measured from the ball, not the tile's centre: 1.5 to the aim with 6 left from there gives
    // 7.5.
    for (const Link& l : links_[size_t(k)]) best = std::min(best, Flat(ball, l.aim) + rest_[l.to]);
    return best;
}

}  // namespace golf::courses
