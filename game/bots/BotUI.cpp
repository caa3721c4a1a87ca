/*
 * Ties a name tag to a ball: SetTarget names the ball, Update removes the tag once the ball is
 * gone, and LateUpdate projects the ball onto the screen and moves the tag there.
 */
#include "game/bots/BotUI.h"

#include "engine/cameras/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/play/shot/BallCamera.h"

namespace golf {

void BotUI::Awake() { _mainCam = &eng::CameraBrain::Of(world()); }

void BotUI::Update() {
    // The stored transform is only compared, never followed, until it is known to be live.
    if (targetTransform && !world().IsLive(targetTransform)) {
        // Cleared first, so a LateUpdate that still runs for this tag returns early and does not
        // follow a dead pointer.
        targetTransform = nullptr;
        eng::GameObject::Destroy(&gameObject());
    }
}

void BotUI::LateUpdate() {
    if (!targetTransform || !_mainCam) return;
    const bool shown = targetTransform->gameObject().activeInHierarchy() && targetTransform->localScale().x > 0;
    targetPosition =
        BallCamera::WorldToScreenPoint(_mainCam->CurrentView(), eng::Screen::size(), targetTransform->position());
    const bool visible = shown && targetPosition.z > 0;
    // Only the text is switched off; the tag's object stays active, so this callback keeps running
    // and can show the name again.
    if (playerNameText) playerNameText->SetEnabled(visible);
    if (auto* rect = GetComponent<eng::ui::RectTransform>(); rect && visible)
        rect->SetScreenPosition({targetPosition.x + _screenOffset.x, targetPosition.y + _screenOffset.y});
}

void BotUI::SetTarget(eng::Transform* ball, const std::string& playerName) {
    targetTransform = ball;
    if (ball) gameObject().SetName("NameTag_" + ball->gameObject().name());
    if (playerNameText) playerNameText->text = playerName;
}

}  // namespace golf
