#pragma once
// Shows an object on request and hides it again when the opener is disabled, logging both.
#include "engine/core/Component.h"

namespace golf {

class goOpener : public eng::Component {
public:
    eng::GameObject* goOpen = nullptr;

    void OpenObject();

    void OnDisable() override;
};

}  // namespace golf
