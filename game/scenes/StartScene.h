#pragma once
// The app's first scene: the ad controller and the purchaser, kept for the whole run, and the consent question on
// the first launch. Once consent is settled the ad controller moves on to "1_Loading".
namespace eng {
class World;
}

namespace golf {

class StartScene {
public:
    static constexpr const char* Name = "0_Start";
    static void Build(eng::World& world);
    static void Register();
};

}  // namespace golf
