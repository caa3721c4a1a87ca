#pragma once
// Loads the chosen single-player level's course into the scene when enabled, puts the ball on its tee and turns
// the camera rig to face the cup from there.
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Transform;
}

namespace golf {

class GameStart : public eng::Component {
public:
    std::string levelSender;                // resource name of the level to load
    eng::Transform* levelParent = nullptr;  // where the course goes: the camera rig's zone root

    void OnEnable() override;

    // The loaded course's tee and cup: its objects named so.
    static constexpr const char* TeeName = "Tee";
    static constexpr const char* CupName = "Cup";
};

}  // namespace golf
