#pragma once
// "MatchShowcase": a race on the first holes of the race list with the player and five opponents seated as a lobby
// seats them, each ball with its skin and name tag, for looking at the match screen in the window and for its
// screenshot tests. Its opponents do not aim: they wait on their tee slots, report their distance when the time
// runs out, and hole out when a script says so through the debug action "ShowcaseHoleOut" ({"seats": [0, 2]}).
namespace eng {
class World;
}

namespace golf {

struct MatchShowcaseScene {
    static constexpr const char* Name = "MatchShowcase";
    static void Build(eng::World& world);
    static void Register();
};

}  // namespace golf
