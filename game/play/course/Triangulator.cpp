/*
 * Cuts a polygon into triangles by repeatedly clipping an ear, a convex corner with no other ring
 * point inside. Triangulate first gives the outline and the hole opposite directions, then splices
 * the hole into the outline through a bridge, so that a single ring of point indices remains to be
 * clipped. The indices refer to the returned points, whose order may be the reverse of the input.
 */
#include "game/play/course/Triangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace golf {

using eng::Vector2;

namespace {

// Positive when o, a, b turn counter-clockwise, zero when they lie on a line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool SamePoint(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f; }

// Expects a, b, c counter-clockwise. Points on an edge count as inside, within a small tolerance.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= -1e-7f && Cross(b, c, p) >= -1e-7f && Cross(c, a, p) >= -1e-7f;
}

// Proper crossing of segments ab and cd (touching ends do not count).
bool Crosses(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    float d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
    return ((d1 > 1e-7f && d2 < -1e-7f) || (d1 < -1e-7f && d2 > 1e-7f)) &&
           ((d3 > 1e-7f && d4 < -1e-7f) || (d3 < -1e-7f && d4 > 1e-7f));
}

// Outline and hole are stored one after the other, so each range is closed on itself; one loop
// over all points would test a false edge between them. The edges that meet the bridge at its ends
// do not block it, as Crosses ignores touching ends.
bool BridgeClear(Vector2 from, Vector2 to, const std::vector<Vector2>& points, size_t outlineCount) {
    auto edges = [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            size_t j = i + 1 == end ? begin : i + 1;
            if (Crosses(from, to, points[i], points[j])) return false;
        }
        return true;
    };
    return edges(0, outlineCount) && edges(outlineCount, points.size());
}

}  // namespace

// A unit square run counter-clockwise gives 2, and the same square reversed gives -2.
float Triangulator::SignedArea(const std::vector<Vector2>& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - a.y * b.x;
    }
    return area;
}

Triangulation Triangulator::Triangulate(const std::vector<Vector2>& outline, const std::vector<Vector2>& hole) {
    Triangulation out;
    out.points = outline;
    if (SignedArea(out.points) < 0) std::reverse(out.points.begin(), out.points.end());
    size_t outlineCount = out.points.size();
    std::vector<uint32_t> ring(outlineCount);
    for (size_t i = 0; i < outlineCount; ++i) ring[i] = uint32_t(i);

    if (!hole.empty()) {
        std::vector<Vector2> h = hole;
        if (SignedArea(h) > 0) std::reverse(h.begin(), h.end());  // the hole runs the other way round
        out.points.insert(out.points.end(), h.begin(), h.end());
        // Bridge from the hole's rightmost point to the nearest outline point it can see.
        size_t m = 0;
        for (size_t i = 1; i < h.size(); ++i)
            if (h[i].x > h[m].x) m = i;
        Vector2 hm = h[m];
        size_t best = outlineCount;
        float bestDistance = std::numeric_limits<float>::max();
        for (size_t i = 0; i < outlineCount; ++i) {
            float d = glm::length(out.points[i] - hm);
            if (d < bestDistance && BridgeClear(hm, out.points[i], out.points, outlineCount)) {
                best = i;
                bestDistance = d;
            }
        }
        if (best == outlineCount) best = 0;
        // Walks the outline to the bridge, goes once round the hole and comes back, so both bridge
        // ends appear twice. With 4 outline points, 3 hole points, best = 1 and m = 2 the ring is
        // 0 1 6 4 5 6 1 2 3.
        std::vector<uint32_t> merged(ring.begin(), ring.begin() + long(best) + 1);
        for (size_t k = 0; k <= h.size(); ++k) merged.push_back(uint32_t(outlineCount + (m + k) % h.size()));
        merged.insert(merged.end(), ring.begin() + long(best), ring.end());
        ring = std::move(merged);
    }

    const auto& p = out.points;
    size_t guard = 0;
    // The guard counts corners tried and bounds the work on input that will not reduce.
    while (ring.size() > 3 && guard < 4 * p.size() * p.size() + 16) {
        bool clipped = false;
        size_t n = ring.size();
        for (size_t i = 0; i < n; ++i) {
            ++guard;
            uint32_t a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            float turn = Cross(p[a], p[b], p[c]);
            // When a and c are the same place, b is the tip of a fold and not a point on a
            // straight run, so it is left alone.
            if (std::fabs(turn) < 1e-9f && !SamePoint(p[a], p[c])) {  // a straight run: drop the middle point
                ring.erase(ring.begin() + long(i));
                clipped = true;
                break;
            }
            if (turn <= 0) continue;
            bool empty = true;
            for (uint32_t q : ring) {
                // Compared by position, not index: the bridge's doubled points would otherwise lie
                // on the triangle's corner and block a valid ear.
                if (SamePoint(p[q], p[a]) || SamePoint(p[q], p[b]) || SamePoint(p[q], p[c])) continue;
                if (InTriangle(p[q], p[a], p[b], p[c])) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.indices.insert(out.indices.end(), {a, b, c});
            ring.erase(ring.begin() + long(i));
            clipped = true;
            // The erase has shifted the ring and made n stale, so the search starts again from the
            // first corner.
            break;
        }
        if (!clipped) break;  // only for broken input; the parser rejects crossing outlines
    }
    // A flat last triangle is dropped, and an outline of fewer than three points gives no
    // triangles.
    if (ring.size() == 3 && Cross(p[ring[0]], p[ring[1]], p[ring[2]]) > 0)
        out.indices.insert(out.indices.end(), {ring[0], ring[1], ring[2]});
    return out;
}

}  // namespace golf
