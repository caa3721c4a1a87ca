#pragma once
// Keeps a mailbox showing its list or its empty marker, whichever its gifts call for, every frame.
#include "engine/core/Component.h"

namespace golf {

class VerifMailBox : public eng::Component {
public:
    eng::GameObject* Content = nullptr;
    eng::GameObject* EmptyGift = nullptr;
    eng::GameObject* ViewportMailbox = nullptr;

    void Update() override;
};

}  // namespace golf
