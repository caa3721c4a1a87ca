#pragma once
// The aiming widget: a screen-space element over the ball that takes the slingshot drag. The pull length sets the
// strength (power circle, pull-back band, arrow and five strength arrows tinted green to red), the ground point
// under the finger sets the direction, and the release hands the shot to the ball (PullReading::ShotFor makes it).
//
// The component sits on a holder that stays active; `widget` is the visual root it shows, hides and moves, so the
// delayed show still runs while the widget is hidden. While `inPlay` answers false (a match's lobby is still up, a
// hole is over) the widget stays hidden whatever it was asked, and it appears on the first frame after, if it was
// asked to.
#include <functional>
#include <vector>

#include "engine/cameras/CameraView.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/EventHandlers.h"
#include "game/play/ball/AimingWidget.h"
#include "game/play/shot/PullReading.h"

namespace eng {
class GameObject;
namespace ui {
class Image;
}
}  // namespace eng

namespace golf {

class BallBehaviour;

class ShotSelector : public eng::Component,
                     public AimingWidget,
                     public eng::ui::IBeginDragHandler,
                     public eng::ui::IDragHandler,
                     public eng::ui::IEndDragHandler {
public:
    static constexpr float kShowDelay = 0.2f;

    // ---- wired in the scene
    eng::GameObject* widget = nullptr;
    eng::GameObject* powerCircle = nullptr;
    eng::GameObject* ballArrow = nullptr;
    eng::GameObject* ball = nullptr;
    eng::GameObject* pullback = nullptr;
    std::vector<eng::ui::Image*> colorImages;
    std::vector<eng::GameObject*> frontArrows;  // each with an Image; at least 5
    // The view to project through; empty means the camera brain's current view.
    std::function<eng::CameraView()> ballCamera;
    // Whether there is a shot to aim: not before a match's lobby is gone, nor over the end, fail or knock-out
    // views after a hole (see AimingWidgetBuilder::AimOnlyOnPlayNode). Empty means always.
    std::function<bool()> inPlay;

    PullClamps clamps;
    float maxDragDistance = 270;
    int countOfArrows = 0;
    BallBehaviour* myBallScript = nullptr;

    // Enabled, it shows itself idle and hides whenever the player's ball is shot (OnBallShot).
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void ShowSelector(bool shouldShow) override;
    void SelectorShow();
    void CalculateForceDirection(float noOfArrows);
    static float GetMagnitude(float value) { return PullReading::GetMagnitude(value); }

    void OnBeginDrag(eng::ui::PointerEventData& e) override;
    void OnDrag(eng::ui::PointerEventData& e) override;
    void OnEndDrag(eng::ui::PointerEventData& e) override;

    // The ball's point on the screen now (x, y pixels, z depth).
    eng::Vector3 BallScreenPoint() const;
    eng::Ray ScreenPointToRay(eng::Vector2 pixels) const;

private:
    eng::CameraView View() const;
    void ResetWidgetPose();
    void ShowIdle();
    void SetCameraLocked(bool locked);
    void ApplyShown();

    eng::Plane _dragPlane;
    eng::Vector3 _dragPlaneNormal{0, 1, 0};
    eng::Vector3 _ballPosition{0, 0, 0};
    eng::Vector3 _touchEnd{0, 0, 0};
    eng::Vector3 _forceDirectionVector{0, 0, 0};
    eng::Ray _mouseRay;
    float _forceMagnitude = 0;
    float _widgetDepth = 0;
    eng::CoroutineId _showRoutine = 0;
    bool _shown = true;  // as built; what the ball last asked for
};

}  // namespace golf
