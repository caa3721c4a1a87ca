#pragma once
// Base of the per-frame input readers. The level start and the match lobbies switch IsEnabled on; bird's-eye
// views of the matches switch it off while they are shown.
#include "engine/core/Component.h"

namespace golf {

class GameInputController : public eng::Component {
public:
    static bool IsEnabled;

    void Update() override { ControllerUpdate(); }
    virtual void ControllerUpdate() {}
};

}  // namespace golf
