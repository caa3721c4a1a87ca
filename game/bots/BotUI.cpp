#include "game/bots/BotUI.h"

#include "engine/cameras/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bots/GolfBot.h"
#include "game/play/shot/BallCamera.h"

namespace golf {

void BotUI::Awake() { _mainCam = &eng::CameraBrain::Of(world()); }

void BotUI::Update() {
    // The stored transform is only compared, never followed, until it is known to be live.
    if (targetTransform && !world().IsLive(targetTransform)) {
        _target = nullptr;
        targetTransform = nullptr;
        eng::GameObject::Destroy(&gameObject());
    }
}

void BotUI::LateUpdate() {
    if (!_target || !_mainCam) return;
    targetPosition =
        BallCamera::WorldToScreenPoint(_mainCam->CurrentView(), eng::Screen::size(), targetTransform->position());
    const bool inFront = targetPosition.z > 0;
    if (playerNameText) playerNameText->SetEnabled(inFront);
    if (auto* rect = GetComponent<eng::ui::RectTransform>(); rect && inFront)
        rect->SetScreenPosition({targetPosition.x + _screenOffset.x, targetPosition.y + _screenOffset.y});
}

void BotUI::SetTarget(GolfBot* ballBot, const std::string& playerName) {
    _target = ballBot;
    targetTransform = ballBot ? &ballBot->transform() : nullptr;
    if (playerNameText) playerNameText->text = playerName;
}

}  // namespace golf
