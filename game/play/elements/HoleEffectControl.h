#pragma once
// Plays the cup effect: an instance of the chosen template just above the cup, unless the player turned cup
// effects off ("HoleEffectBool" = 1). Lives on the cup object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace golf {

class HoleEffectControl : public eng::Component {
public:
    std::vector<eng::Prefab> effects;  // indexed by hole-effect number
    eng::GameObject* _effectToSpawn = nullptr;
    // Read from the profile at each use, so a change of the setting counts at once.
    static bool isEnabled();

    void PlayEffects(int effectNumber);
};

}  // namespace golf
