#pragma once
// Clears the animator's "open" and "close" triggers whenever it enters a state, so a press made during a
// transition does not fire again afterwards.
#include "engine/core/Component.h"

namespace golf {

class ResetStats : public eng::Component {
public:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace golf
