/*
 * Checks the meshes generated for greens and cups, and the boxes the course parser makes for ramps
 * and walls, by measuring their geometry. The mesh tests walk the index list three at a time and
 * use the cross product of two triangle edges: its direction tells which way a face points, its
 * size gives the area. Totals are compared with areas worked out from the outlines, so the tests
 * do not depend on how a surface is cut into triangles.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/play/course/CourseMeshes.h"
#include "game/play/course/CourseParser.h"
#include "game/play/course/Triangulator.h"

namespace {

using eng::Vector2;
using eng::Vector3;
using golf::CourseMeshes;
using golf::CupData;
using golf::GreenData;

struct GreenCase {
    const char* name;
    std::vector<Vector2> outline;
    Vector2 slope;
    Vector2 cup;
};

// SignedArea gives twice the area, hence the half, and its sign follows the winding, which is
// dropped here.
float PolygonArea(const std::vector<Vector2>& p) { return std::fabs(golf::Triangulator::SignedArea(p)) * 0.5f; }

// The 2D point's y stands for world z. Either winding is accepted, and a point exactly on an edge
// counts as outside.
bool InTriangleXZ(Vector2 p, Vector3 a, Vector3 b, Vector3 c) {
    auto side = [](Vector2 p, Vector3 a, Vector3 b) { return (b.x - a.x) * (p.y - a.z) - (b.z - a.z) * (p.x - a.x); };
    float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
    return (d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0);
}

class GreenWithCup : public ::testing::TestWithParam<GreenCase> {};

TEST_P(GreenWithCup, SurfaceCoversTheGreenExceptARoundHole) {
    const GreenCase& c = GetParam();
    GreenData green;
    green.name = c.name;
    green.outline = c.outline;
    green.height = 0.5f;
    green.slope = c.slope;
    CupData cup{c.cup, 0.2f, 0.3f};
    auto mesh = CourseMeshes::Green(green, &cup);

    float topArea = 0;
    int topTriangles = 0;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        Vector3 a = mesh->vertices[mesh->indices[i]], b = mesh->vertices[mesh->indices[i + 1]],
                cc = mesh->vertices[mesh->indices[i + 2]];
        Vector3 n = glm::cross(b - a, cc - a);
        // An upright triangle has a horizontal normal, so its y part is zero.
        if (std::fabs(n.y) < 1e-6f) continue;  // the side skirt
        ++topTriangles;
        EXPECT_GT(n.y, 0) << "a surface triangle faces down";
        // Half of the normal's y part is the triangle's area seen from above. A sloped green can
        // therefore be compared with its flat outline without correction.
        topArea += std::fabs(n.y) * 0.5f;
        for (const Vector3& v : {a, b, cc}) EXPECT_NEAR(v.y, green.HeightAt({v.x, v.z}), 1e-4f);
        // Nothing of the surface lies over the hole.
        for (int k = 0; k < 16; ++k) {
            // 0.3927 is a sixteenth of a full circle in radians. The largest radius tried, 0.19,
            // stays just inside the cup's 0.2.
            float angle = float(k) * 0.3927f;
            for (float r : {0.0f, 0.1f, 0.19f}) {
                Vector2 p = c.cup + Vector2(std::cos(angle), std::sin(angle)) * r;
                EXPECT_FALSE(InTriangleXZ(p, a, b, cc)) << "surface over the cup at radius " << r;
            }
        }
    }
    // Without this, a mesh with no upward surface would skip every check inside the loop.
    EXPECT_GT(topTriangles, 0);
    // The hole is cut as a polygon, so the rim's own area is subtracted and not that of a true
    // circle.
    float expected = PolygonArea(c.outline) - PolygonArea(CourseMeshes::CupRim(cup));
    // The tolerance is a thousandth of the area, about 0.018 for the 2 x 9 rectangle. The hole
    // measures about 0.12, so a missing one is still noticed.
    EXPECT_NEAR(topArea, expected, 1e-3f * expected);
}

// The outlines cover both windings, a slope and two concave shapes. In the U shape the arm is 1
// wide, which leaves 0.3 between the hole and each side.
INSTANTIATE_TEST_SUITE_P(
    Outlines, GreenWithCup,
    ::testing::Values(
        GreenCase{"rectangle", {{-1, -1}, {-1, 8}, {1, 8}, {1, -1}}, {0, 0}, {0, 6}},
        GreenCase{"rectangle_counter_clockwise", {{-1, -1}, {1, -1}, {1, 8}, {-1, 8}}, {0, 0}, {0.3f, 2}},
        GreenCase{"sloped", {{0, 0}, {0, 6}, {3, 6}, {3, 0}}, {0.05f, -0.1f}, {1.5f, 4}},
        GreenCase{
            "l_shape_cup_near_inner_corner", {{0, 0}, {0, 6}, {2, 6}, {2, 2}, {6, 2}, {6, 0}}, {0, 0}, {1.5f, 1.5f}},
        GreenCase{
            "u_shape_cup_in_arm", {{0, 0}, {0, 5}, {1, 5}, {1, 1}, {3, 1}, {3, 5}, {4, 5}, {4, 0}}, {0, 0}, {3.5f, 4}}),
    [](const ::testing::TestParamInfo<GreenCase>& info) { return std::string(info.param.name); });

TEST(CourseMeshes, GreenWithoutCupIsWhole) {
    GreenData green;
    green.outline = {{0, 0}, {0, 4}, {4, 4}, {4, 0}};
    auto mesh = CourseMeshes::Green(green, nullptr);
    float area = 0;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        Vector3 a = mesh->vertices[mesh->indices[i]], b = mesh->vertices[mesh->indices[i + 1]],
                c = mesh->vertices[mesh->indices[i + 2]];
        // No need to skip upright triangles here, as they add nothing to the area seen from above:
        // 4 x 4 = 16.
        area += std::fabs(glm::cross(b - a, c - a).y) * 0.5f;
    }
    EXPECT_NEAR(area, 16, 1e-4f);
}

TEST(CourseMeshes, CupWallFacesInwardsDownToItsBottom) {
    GreenData green;
    green.outline = {{-2, -2}, {-2, 2}, {2, 2}, {2, -2}};
    green.height = 1;
    CupData cup{{0.5f, 0.5f}, 0.2f, 0.3f};
    auto mesh = CourseMeshes::Cup(cup, green);
    Vector3 centre(0.5f, 0, 0.5f);
    // Starts far above any vertex, so an empty mesh also fails the final check.
    float lowest = 1e9f;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        Vector3 a = mesh->vertices[mesh->indices[i]], b = mesh->vertices[mesh->indices[i + 1]],
                c = mesh->vertices[mesh->indices[i + 2]];
        Vector3 n = glm::cross(b - a, c - a);
        Vector3 mid = (a + b + c) / 3.0f;
        lowest = std::min({lowest, a.y, b.y, c.y});
        if (std::fabs(n.y) > 1e-6f) {
            EXPECT_GT(n.y, 0) << "the bottom faces up";
        } else {
            // The vector runs from the triangle's middle to the cup's axis at the same height; a
            // positive dot product means the face is seen from inside the cup.
            EXPECT_GT(glm::dot(n, Vector3(centre.x - mid.x, 0, centre.z - mid.z)), 0) << "the wall faces the axis";
            EXPECT_NEAR(glm::length(Vector2(mid.x - centre.x, mid.z - centre.z)), cup.radius, 0.01f);
        }
    }
    // The green lies at height 1 and the cup is 0.3 deep, so its bottom is at 0.7.
    EXPECT_NEAR(lowest, 0.7f, 1e-5f);
}

TEST(CourseMeshes, RampTopRunsFromStartToEnd) {
    auto result = golf::ParseCourse("ramp.json", R"({
        "world": "Desert", "tee": [0, 0.11, 0], "cup": {"position": [0, 3]},
        "greens": [{"rect": {"min": [-2, -2], "max": [2, 5]}}],
        "ramps": [{"start": [1, 0, 2], "end": [4, 1.5, 6], "width": 1.5, "thickness": 0.4}],
        "walls": [{"from": [-2, -2], "to": [-2, 5], "base": 0.1, "height": 0.5}]})");
    ASSERT_TRUE(result.ok()) << result.error;
    // Walls come before ramps in the solids list, although the course text names the ramp first.
    const auto& ramp = result.course->solids[1].box;
    eng::Quaternion q = eng::Euler(ramp.rotation);
    // A box is stored by its centre, so the top surface is half the height away along the box's
    // own tilted up axis, not straight up.
    Vector3 top = ramp.position + q * Vector3(0, ramp.size.y * 0.5f, 0);
    Vector3 half = q * Vector3(0, 0, ramp.size.z * 0.5f);
    // The box's local z runs along the ramp. From the middle of the top, at (2.5, 0.75, 4), half
    // the length each way must land on the given start and end.
    for (auto [got, want] : {std::pair{top - half, Vector3(1, 0, 2)}, {top + half, Vector3(4, 1.5f, 6)}})
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], 1e-4f);
    const auto& wall = result.course->solids[0].box;
    eng::Quaternion w = eng::Euler(wall.rotation);
    // A wall is measured at its bottom edge, since base gives the height of its foot: the far end
    // must be at y 0.1.
    Vector3 wallEnd = wall.position + w * Vector3(0, -wall.size.y * 0.5f, wall.size.z * 0.5f);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(wallEnd[k], Vector3(-2, 0.1f, 5)[k], 1e-4f);
}

}  // namespace
