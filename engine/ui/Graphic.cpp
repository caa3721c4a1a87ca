/*
 * Keeps a graphic's fade running and works out its final colour and hit test. CrossFadeAlpha
 * records a timed fade, Update advances it with scaled or unscaled time, and renderedColor
 * multiplies the result in.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
    if (seconds <= 0) {
        fadeAlpha_ = fadeTo_ = alpha;
        // A zero duration also stops a fade already running, since Update returns at once.
        fadeSeconds_ = 0;
        return;
    }
    // Starts from the alpha reached so far, so interrupting a fade causes no jump.
    fadeFrom_ = fadeAlpha_;
    fadeTo_ = alpha;
    fadeSeconds_ = seconds;
    fadeElapsed_ = 0;
    fadeUnscaled_ = ignoreTimeScale;
}

void Graphic::Update() {
    if (fadeSeconds_ <= 0) return;
    fadeElapsed_ += fadeUnscaled_ ? Time::unscaledDeltaTime : Time::deltaTime;
    float t = fadeElapsed_ / fadeSeconds_;
    fadeAlpha_ = LerpFloat(fadeFrom_, fadeTo_, t);
    if (t >= 1) fadeSeconds_ = 0;
}

Vector4 Graphic::renderedColor() const {
    Vector4 c = color * tint;
    c.a *= fadeAlpha_ * CanvasGroup::AlphaAt(gameObject());
    return c;
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::Raycast(Vector2 screenPixels) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screenPixels);
}

}  // namespace eng::ui
