/*
 * Keeps a tag above its target on screen by projecting a raised point through the current ball
 * camera in LateUpdate. Only the graphics are switched off when there is nothing to show, so the
 * tag can reappear later.
 */
#include "game/match/screen/BallNameTag.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/play/shot/BallCamera.h"

namespace golf {

void BallNameTag::OnEnable() {
    // The target can be destroyed before the tag, so the listener drops the raw pointer before
    // LateUpdate would follow it.
    _destroyListener = world().AddDestroyListener([this](eng::GameObject& object) {
        if (target && &object.transform() == target) target = nullptr;
    });
}

void BallNameTag::OnDisable() { world().RemoveDestroyListener(_destroyListener); }

void BallNameTag::LateUpdate() {
    auto* rect = GetComponent<eng::ui::RectTransform>();
    if (!rect) return;
    const bool visible = target && target->gameObject().activeInHierarchy() && target->localScale().x > 0;
    // Depth -1 marks a hidden target, so the single z test below also covers points behind the
    // camera.
    eng::Vector3 at{0, 0, -1};
    if (visible)
        at = BallCamera::WorldToScreenPoint(BallCamera::Current(world()), eng::Screen::size(),
                                            target->position() + eng::Vector3(0, kHeightAboveBall, 0));
    for (auto* graphic : gameObject().GetComponentsInChildren<eng::ui::Graphic>()) graphic->SetEnabled(at.z > 0);
    if (at.z > 0) rect->SetScreenPosition({at.x, at.y});
}

}  // namespace golf
