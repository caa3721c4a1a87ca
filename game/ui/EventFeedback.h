#pragma once
// A debugging aid: logs when its object is enabled and disabled.
#include "engine/core/Component.h"

namespace golf {

class EventFeedback : public eng::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace golf
