#pragma once
// A golfer's floating name tag: a UI element under the object tagged "PlayerUICanvas" that follows its ball on
// screen, _screenOffset pixels above it, hidden while the ball is behind the camera, inactive or shrunk into the
// cup, and destroyed with its ball. Bots hang theirs from their own template; the match scene gives the player's
// ball the same tag.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {
class CameraBrain;
class Transform;
namespace ui {
class Text;
}
}  // namespace eng

namespace golf {

class BotUI : public eng::Component {
public:
    eng::ui::Text* playerNameText = nullptr;
    eng::Vector3 targetPosition{0, 0, 0};  // the ball's last screen point

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // Also names the tag "NameTag_" and the ball object's name, so each golfer's tag can be found.
    void SetTarget(eng::Transform* ball, const std::string& playerName);
    eng::Transform* target() const { return targetTransform; }

private:
    eng::Transform* targetTransform = nullptr;
    eng::Vector3 _screenOffset{0, 52.5f, 0};
    eng::CameraBrain* _mainCam = nullptr;
};

}  // namespace golf
