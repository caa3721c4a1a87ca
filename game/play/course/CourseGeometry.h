#pragma once
// What a course's build needs that depends on its description alone: the green and cup meshes with their
// collision shapes and internal-edge information, and the scenery template with its meshes. Made on first use
// and shared by every build of the course after it, so a Retry or a reload triangulates nothing again. The
// objects built keep what they use, so a geometry may go before them.
#include <memory>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/physics/MeshShape.h"
#include "game/play/course/CourseData.h"

namespace golf {

class CourseGeometry {
public:
    struct Surface {
        std::shared_ptr<eng::Mesh> mesh;
        std::shared_ptr<const eng::MeshShape> shape;  // null for a mesh without triangles
    };

    // The course must outlive the geometry.
    explicit CourseGeometry(const CourseData& course) : course_(course) {}

    const CourseData& course() const { return course_; }
    const std::vector<Surface>& greens() const { return Built().greens; }  // in the course's order
    const Surface& cup() const { return Built().cup; }
    const eng::Prefab& landscape() const { return Built().landscape; }  // empty: no scenery

private:
    struct Parts {
        std::vector<Surface> greens;
        Surface cup;
        eng::Prefab landscape;
    };
    const Parts& Built() const;

    const CourseData& course_;
    mutable std::unique_ptr<Parts> parts_;
};

}  // namespace golf
