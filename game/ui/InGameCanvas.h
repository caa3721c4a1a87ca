#pragma once
// The play screen's canvas, on the single-player and the match screens: play runs at 60 frames a second.
#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace golf {

class InGameCanvas : public eng::Component {
public:
    static constexpr int kFrameRate = 60;
    static inline InGameCanvas* instance = nullptr;

    void Awake() override {
        instance = this;
        eng::Time::targetFrameRate = kFrameRate;
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace golf
