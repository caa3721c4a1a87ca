#pragma once
// Placed on a level scene to try a hole with another par: at creation the loaded level's par becomes Par.
#include "engine/core/Component.h"

namespace golf {

class SettingsOverride : public eng::Component {
public:
    bool ParOverride = false;
    int Par = 4;

    void Awake() override;
};

}  // namespace golf
