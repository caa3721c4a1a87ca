#pragma once
// Meshes made from a course description: a green's surface (with the cup cut out as a real round hole when the cup
// lies on it) and its side skirt, and the cup below the hole: a wall facing inwards and a bottom.
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "game/play/course/CourseData.h"

namespace golf {

class CourseMeshes {
public:
    static constexpr int kCupSegments = 32;
    // The hole's rim in (x, z), the cup's circle with its edges touching the true radius from outside.
    static std::vector<eng::Vector2> CupRim(const CupData& cup);
    static std::shared_ptr<eng::Mesh> Green(const GreenData& green, const CupData* cupOnThisGreen);
    // The wall's top follows the green's surface round the rim, so a sloped green has no gap at the hole.
    static std::shared_ptr<eng::Mesh> Cup(const CupData& cup, const GreenData& green);
};

}  // namespace golf
