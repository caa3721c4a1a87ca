#pragma once
// A bot's floating name tag: a UI element under the object tagged "PlayerUICanvas" that follows its ball on screen,
// _screenOffset pixels above it, and goes away with its bot.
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

class GolfBot;

class BotUI : public eng::Component {
public:
    eng::ui::Text* playerNameText = nullptr;
    eng::Vector3 targetPosition{0, 0, 0};  // the ball's last screen point

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    void SetTarget(GolfBot* ballBot, const std::string& playerName);
    GolfBot* target() const { return _target; }

private:
    GolfBot* _target = nullptr;
    eng::Transform* targetTransform = nullptr;
    eng::Vector3 _screenOffset{0, 52.5f, 0};
    eng::CameraBrain* _mainCam = nullptr;
};

}  // namespace golf
