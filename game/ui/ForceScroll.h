#pragma once
// A list that opens at its top each time it is enabled.
#include "engine/core/Component.h"

namespace eng::ui {
class ScrollRect;
}

namespace golf {

class ForceScroll : public eng::Component {
public:
    eng::ui::ScrollRect* scrollview = nullptr;

    void OnEnable() override;
};

}  // namespace golf
