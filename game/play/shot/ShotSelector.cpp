/*
 * Turns a slingshot drag on a screen element over the ball into a shot, and decides when that
 * element is visible. ShowSelector records what was asked, and ApplyShown, run again in every
 * Update, combines it with inPlay. OnBeginDrag fixes the ball's screen point and the ground plane,
 * OnDrag redraws the parts and leaves direction and strength in members, and OnEndDrag makes the
 * shot from those. Strength comes from the pull in screen pixels, direction from where the
 * pointer's ray meets the plane.
 */
#include "game/play/shot/ShotSelector.h"

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cameras/CameraManager.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/shot/BallCamera.h"

namespace golf {

namespace {
void SetActive(eng::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
void SetScale(eng::GameObject* object, const eng::Vector3& scale) {
    if (object) object->transform().SetLocalScale(scale);
}
eng::Coroutine ShowLater(ShotSelector& selector) {
    co_await eng::Wait(ShotSelector::kShowDelay);
    selector.SelectorShow();
}
}  // namespace

void ShotSelector::OnEnable() {
    // Registered under this, the key OnDisable removes it by, so the two must stay paired.
    BallBehaviour::OnBallShot.Add(this, [this] { ShowSelector(false); });
    ShowIdle();
    ShowSelector(true);
    ApplyShown();
}

void ShotSelector::OnDisable() { BallBehaviour::OnBallShot.Remove(this); }

void ShotSelector::Start() {
    if (ball) myBallScript = ball->GetComponent<BallBehaviour>();
}

void ShotSelector::Update() {
    ApplyShown();
    // A knocked-out player's ball is gone with its object: nothing left to follow.
    if (!widget || (!BallBehaviour::LocalPlayerInstance && !(ball && world().IsLive(&ball->transform())))) return;
    const eng::Vector3 p = BallScreenPoint();
    if (auto* rect = eng::ui::RectTransform::Of(*widget)) rect->SetScreenPosition({p.x, p.y});
    _widgetDepth = p.z;
}

eng::CameraView ShotSelector::View() const { return ballCamera ? ballCamera() : BallCamera::Current(world()); }

// The local player's ball comes first, then the wired ball while it is live; with neither, the
// world origin is projected.
eng::Vector3 ShotSelector::BallScreenPoint() const {
    const BallBehaviour* b = BallBehaviour::LocalPlayerInstance;
    eng::Vector3 at = eng::vec3::zero;
    if (b)
        at = b->transform().position();
    else if (ball && world().IsLive(&ball->transform()))
        at = ball->transform().position();
    return BallCamera::WorldToScreenPoint(View(), eng::Screen::size(), at);
}

eng::Ray ShotSelector::ScreenPointToRay(eng::Vector2 pixels) const {
    return BallCamera::ScreenPointToRay(View(), eng::Screen::size(), pixels);
}

void ShotSelector::ShowSelector(bool shouldShow) {
    // Stopping a pending show first lets a hide asked for within the 0.2 s delay win, and makes a
    // repeated show restart the delay. A show leaves _shown as it is until SelectorShow runs.
    if (_showRoutine) StopCoroutine(_showRoutine);
    _showRoutine = 0;
    if (shouldShow)
        _showRoutine = StartCoroutine(ShowLater(*this));
    else
        _shown = false;
    ApplyShown();
}

// The lobby's panel is drawn under the play canvas: a widget shown there would sit on the seats and take drags;
// over a finished hole's view it would offer a shot there is no more.
void ShotSelector::ApplyShown() {
    const bool show = _shown && (!inPlay || inPlay());
    if (widget && widget->activeSelf() != show) widget->SetActive(show);
}

// Shown after a stop or a reposition: the idle look, whatever the last pull left lit.
void ShotSelector::SelectorShow() {
    _showRoutine = 0;
    _shown = true;
    ShowIdle();
    ApplyShown();
    ResetWidgetPose();
}

void ShotSelector::ResetWidgetPose() {
    if (!widget) return;
    widget->transform().SetLocalRotation(eng::QuatIdentity());
    widget->transform().SetLocalScale(eng::vec3::one);
}

void ShotSelector::ShowIdle() {
    SetActive(powerCircle, true);
    SetActive(ballArrow, false);
    SetActive(pullback, false);
    for (eng::GameObject* arrow : frontArrows) SetActive(arrow, false);
}

void ShotSelector::SetCameraLocked(bool locked) {
    if (CameraManager::Instance) CameraManager::Instance->IsCameraLocked = locked;
}

void ShotSelector::OnBeginDrag(eng::ui::PointerEventData&) {
    SetCameraLocked(true);
    if (widget)
        if (auto* rect = eng::ui::RectTransform::Of(*widget)) {
            // Read once, so the whole drag is measured from where the widget stood when it began.
            const eng::Vector2 s = rect->screenPosition();
            _ballPosition = {s.x, s.y, _widgetDepth};
        }
    const BallBehaviour* b = BallBehaviour::LocalPlayerInstance;
    _dragPlane = eng::Plane(_dragPlaneNormal, b ? b->transform().position() : eng::vec3::zero);
}

void ShotSelector::OnDrag(eng::ui::PointerEventData&) {
    for (eng::GameObject* arrow : frontArrows) SetActive(arrow, false);

    const eng::Vector2 pointer = eng::Input::mousePosition();
    const eng::Vector3 d{_ballPosition.x - pointer.x, _ballPosition.y - pointer.y, 0.0f};
    const PullReading r = PullReading::From(d, clamps);
    SetCameraLocked(r.KeepsCameraLocked());
    countOfArrows = r.countOfArrows;

    // The middle band leaves ballArrow alone: an arrow lit at 2 stays lit when the pull shrinks to
    // 1.5 and goes out at 0.5 or less.
    if (r.circle > 0.5f && r.circle < 2) {
        SetActive(pullback, true);
    } else if (r.circle >= 2) {
        SetActive(pullback, true);
        SetActive(ballArrow, true);
    } else {
        SetActive(powerCircle, true);
        SetActive(ballArrow, false);
        SetActive(pullback, false);
    }

    if (widget && r.length > 0) {
        // Point the widget's up axis from the finger towards the ball.
        const float angle = std::atan2(-d.x, d.y) * eng::kRad2Deg;
        // With the finger 100 px left of the ball, d is (100, 0) and the angle is atan2(-100, 0) =
        // -90 degrees, so up turns to screen right.
        widget->transform().SetLocalRotation(eng::AngleAxis(angle, eng::vec3::forward));
    }
    // At the default 270, scaling stops from 370 px on and both parts keep their last size.
    if (r.length < maxDragDistance + 100) {
        SetScale(powerCircle, r.PowerCircleScale());
        SetScale(pullback, r.PullbackScale());
    }

    for (int i = 0; i < countOfArrows && i < int(frontArrows.size()); ++i) {
        eng::GameObject* arrow = frontArrows[size_t(i)];
        if (!arrow) continue;
        if (auto* image = arrow->GetComponent<eng::ui::Image>()) image->CrossFadeAlpha(r.ArrowOpacity(i), 0);
        arrow->SetActive(true);
        for (eng::ui::Image* image : colorImages)
            if (image) image->color = r.Tint();
    }

    // With r.arrows at 4 this passes 3, and ForceFor gives (3 - 1) * 1.95 + 0.2 = 4.1 if at least
    // one strength arrow is shown, otherwise 0.
    CalculateForceDirection(r.arrows - 1);
}

void ShotSelector::CalculateForceDirection(float noOfArrows) {
    const BallBehaviour* b = BallBehaviour::LocalPlayerInstance;
    const eng::Vector3 ballPosition = b ? b->transform().position() : eng::vec3::zero;
    if (_dragPlane.GetDistanceToPoint(ballPosition) != 0) _dragPlane = eng::Plane(_dragPlaneNormal, ballPosition);

    _mouseRay = ScreenPointToRay(eng::Input::mousePosition());
    float enter = 0;
    // A ray that misses the plane leaves direction and strength at their earlier values.
    if (!_dragPlane.Raycast(_mouseRay, enter)) return;

    _touchEnd = _mouseRay.GetPoint(enter);
    // Runs from ball to finger; ShotFor sends the ball the other way. Normalising below drops the
    // ground distance, so it never affects strength.
    _forceDirectionVector = _touchEnd - ballPosition;
    _forceMagnitude = PullReading::ForceFor(countOfArrows, noOfArrows);
    _forceDirectionVector = eng::Normalized(_forceDirectionVector);
}

void ShotSelector::OnEndDrag(eng::ui::PointerEventData&) {
    ResetWidgetPose();
    SetCameraLocked(false);
    if (const std::optional<Shot> shot = PullReading::ShotFor(_forceMagnitude, _forceDirectionVector)) {
        if (myBallScript) myBallScript->MakeShot(*shot);
        ShowSelector(false);
        SetScale(powerCircle, eng::vec3::one);
    } else {
        // No strength means no shot: the widget stays up in its idle look, ready for another drag.
        // ShowIdle does not touch scale, so the circle is reset separately.
        ShowIdle();
        SetScale(powerCircle, eng::vec3::one);
    }
}

}  // namespace golf
