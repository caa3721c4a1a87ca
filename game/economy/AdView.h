#pragma once
// The full-screen house ad on screen: the ad's picture and name, a countdown, and a close control that appears
// when the countdown ends ("Skip" before it, which closes the ad unrewarded). It follows whichever of the world's
// ad services is showing an ad, and lives across scene loads like the services.
#include "engine/core/Component.h"
#include "engine/services/HouseAdService.h"

namespace eng::ui {
class Text;
}

namespace golf {

class EconomyServices;

class AdView : public eng::Component {
public:
    eng::GameObject* screen = nullptr;  // the full-screen panel
    eng::ui::Text* countdownText = nullptr;
    eng::ui::Text* closeLabel = nullptr;

    void LateUpdate() override;
    void ClosePressed();
    // Builds it on its own persistent canvas.
    static AdView& Build(eng::World& world);

private:
    eng::HouseAdService* Showing() const;
};

}  // namespace golf
