#pragma once
// Clouds drifting across a menu background: one second after the object starts or is enabled, a random cloud
// template is made at x = -400 and a random height, then another after a random 0 to 4 whole seconds, for as
// long as the object is active. Each cloud moves itself (moveCloud).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace golf {

class GenerateClouds : public eng::Component {
public:
    static constexpr float kStartX = -400;
    static constexpr float kMinY = -70;
    static constexpr float kMaxY = 275;
    static constexpr float kMinSpeed = 0.01f;
    static constexpr float kMaxSpeed = 0.1f;
    static constexpr int kMaxPauseSeconds = 4;

    std::vector<eng::Prefab> clouds;  // UI elements; a moveCloud is added when the template has none

    void Start() override { Restart(); }
    void OnEnable() override { Restart(); }

private:
    void Restart();
    eng::Coroutine Generate();
    eng::CoroutineId running_ = 0;
};

}  // namespace golf
