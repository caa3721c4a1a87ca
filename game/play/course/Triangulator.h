#pragma once
// Ear-clipping triangulation of a simple polygon in the x-z plane, optionally with one hole (the cup), joined to
// the outline by a bridge edge. Triangles come out counter-clockwise in (x, z); callers orient them in 3D.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace golf {

struct Triangulation {
    std::vector<eng::Vector2> points;  // outline points, then hole points
    std::vector<uint32_t> indices;     // three per triangle
};

class Triangulator {
public:
    static Triangulation Triangulate(const std::vector<eng::Vector2>& outline,
                                     const std::vector<eng::Vector2>& hole = {});
    // Signed doubled area of a polygon, positive when counter-clockwise in (x, z).
    static float SignedArea(const std::vector<eng::Vector2>& polygon);
};

}  // namespace golf
