#pragma once
// The relay between the emote panel and the recipients of an emote; here the device's own panel is the only one.
#include "engine/core/Component.h"

namespace golf {

class InGameChatManager : public eng::Component {
public:
    static inline InGameChatManager* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void SendSmile(bool shouldSendRcp, int index);
};

}  // namespace golf
