/*
 * Assigns two callbacks in the world's CourseHooks that add the aiming components to course
 * objects. They capture nothing, and a second install just replaces them with the same ones; the
 * zone's data goes unused.
 */
#include "game/bots/BotCourseHooks.h"

#include "engine/core/GameObject.h"
#include "game/bots/AI_Target.h"
#include "game/bots/AI_Zone.h"
#include "game/bots/AI_ZoneCollider.h"
#include "game/play/course/CourseHooks.h"

namespace golf {

void BotCourseHooks::Install(eng::World& world) {
    CourseHooks& hooks = CourseHooks::Of(world);
    hooks.aiZone = [](eng::GameObject& zone, const AiZoneData&) {
        zone.AddComponent<AI_ZoneCollider>();
        zone.AddComponent<AI_Zone>();
    };
    hooks.aiTarget = [](eng::GameObject& target, const AiTargetData& data) {
        target.AddComponent<AI_Target>().HitPower = data.HitPower;
    };
}

}  // namespace golf
