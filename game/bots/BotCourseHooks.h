#pragma once
// Puts the bots' components on the aiming data of every course the world loads: an AI_Zone (with its box marked
// by an AI_ZoneCollider) on each zone volume, an AI_Target with the file's HitPower on each aim point. The match
// scenes install it before their first hole.
namespace eng {
class World;
}

namespace golf {

struct BotCourseHooks {
    static void Install(eng::World& world);
};

}  // namespace golf
