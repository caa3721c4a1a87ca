#pragma once
// Shows one object on request and hides it again when the opener goes away; the consent dialog opens this way.
#include "engine/core/Component.h"

namespace golf {

class goOpener : public eng::Component {
public:
    eng::GameObject* goOpen = nullptr;

    void OpenObject();
    void OnDisable() override;
};

}  // namespace golf
