#pragma once
// Developer aid: when "ResetInit" is set, forget that an account was made from this device, so the next
// sign-in creates a fresh one. Never fires in the product, where EPrefs answers false.
#include "engine/core/Component.h"

namespace golf {

class DevPrefsReset : public eng::Component {
public:
    void Awake() override;
};

}  // namespace golf
