#pragma once
// "MatchShowcase" and "MatchShowcaseClosest": a race or a closest-to-the-pin match on the first holes of the mode's
// list with the player and five opponents seated as a lobby seats them, each ball with its skin and name tag, for
// looking at the match screen in the window, for its screenshot tests and for the match benchmark. Its opponents
// do not aim: they report their distance from where they lie when the time runs out, and hole out when a script
// says so through the debug action "ShowcaseHoleOut" ({"seats": [0, 2]}).
namespace eng {
class World;
}

namespace golf {

struct MatchShowcaseScene {
    static constexpr const char* Name = "MatchShowcase";
    static constexpr const char* ClosestName = "MatchShowcaseClosest";
    static void Build(eng::World& world);
    static void BuildClosest(eng::World& world);
    static void Register();
};

}  // namespace golf
