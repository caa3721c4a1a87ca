#pragma once
// Builds the course object of one hole from its description: meshes for the renderer, colliders, the cup with its
// trigger, out-of-bounds volumes, the course elements, zones for cameras and bots, and the Level component.
//
// The object tree, under a root named after the course:
//   Greens/<green>, Greens/Cup hole mesh   Solids/<wall, ramp, block>   Tee   Cup (triggerControl, HoleEffectControl)
//   EliminationEffects (EliminationControl)   OutOfBounds/<volume>   Elements/<element>[, <teleporter>_Out]
//   CameraZones/<zone>/{ZoneColliders, ZoneCameras}   PointerZones/<zone>   AI_Zones/<zone>/<AI_Target>
#include "engine/core/GameObject.h"
#include "game/play/course/CourseData.h"
#include "game/play/course/CourseGeometry.h"

namespace golf {

class CourseBuilder {
public:
    // Builds with meshes and shapes made for this build alone.
    static eng::GameObject& Build(eng::World& world, const CourseData& course);
    // Builds with the course's shared geometry (see CourseGeometry.h).
    static eng::GameObject& Build(eng::World& world, const CourseGeometry& geometry);
};

}  // namespace golf
