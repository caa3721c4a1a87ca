#pragma once
// An out-of-bounds volume (layer "GameOverTrigger"): a ball that enters it has left the course.
#include "engine/core/Component.h"

namespace golf {

class GameOverTrigger : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace golf
