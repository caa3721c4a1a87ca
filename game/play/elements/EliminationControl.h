#pragma once
// Plays the elimination effect the player equipped at a knocked-out golfer's ball, with one camera shake, unless
// elimination effects are turned off ("EliminateBool" = 1).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/math/Math.h"

namespace eng {
class ImpulseSource;
}

namespace golf {

class EliminationControl : public eng::Component {
public:
    std::vector<eng::Prefab> vFXs;  // indexed by elimination-effect number
    eng::ImpulseSource* impulse = nullptr;
    // Read from the profile at each use: the effects switch and the equipped effect.
    static bool isEnabled();
    static int effectInt();

    void EnableEffects(eng::Vector3 pos);
};

}  // namespace golf
