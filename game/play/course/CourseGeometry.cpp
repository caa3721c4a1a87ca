/*
 * Triangulates a course's greens and cup, builds a collision shape from each mesh and fetches the
 * scenery template, all on the first call of Built; later calls return the stored result.
 */
#include "game/play/course/CourseGeometry.h"

#include "game/play/course/CourseMeshes.h"
#include "game/play/course/Scenery.h"

namespace golf {

namespace {
CourseGeometry::Surface SurfaceOf(std::shared_ptr<eng::Mesh> mesh) {
    auto shape = eng::MeshShape::Build(*mesh);
    return {std::move(mesh), std::move(shape)};
}
}  // namespace

const CourseGeometry::Parts& CourseGeometry::Built() const {
    if (parts_) return *parts_;
    const CourseData& c = course_;
    auto parts = std::make_unique<Parts>();
    for (size_t i = 0; i < c.greens.size(); ++i)
        parts->greens.push_back(SurfaceOf(CourseMeshes::Green(c.greens[i], i == c.cupGreen ? &c.cup : nullptr)));
    parts->cup = SurfaceOf(CourseMeshes::Cup(c.cup, c.greens[c.cupGreen]));
    if (c.scenery) parts->landscape = Scenery::Template(c.scenery->landscape);
    // Stored last, so an exception on the way leaves nothing half built.
    parts_ = std::move(parts);
    return *parts_;
}

}  // namespace golf
