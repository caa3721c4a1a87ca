#pragma once
// Something drawn in a UI tree: a colour with alpha, and whether it takes the pointer. What the renderer shows
// is color x tint (set by a selectable's colour transition) with alpha x fade alpha x the canvas groups' alpha.
// A fully transparent graphic still takes the pointer (an invisible drag area); turn raycastTarget off instead.
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace eng::ui {

class RectTransform;

class Graphic : public Component {
public:
    Vector4 color{1, 1, 1, 1};
    bool raycastTarget = true;
    Vector4 tint{1, 1, 1, 1};

    // Fades the extra alpha to a target over seconds; 0 sets it at once.
    void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale = true);
    float fadeAlpha() const { return fadeAlpha_; }

    Vector4 renderedColor() const;  // what is drawn, canvas groups included
    RectTransform* rectTransform() const;
    // Takes the pointer at this screen point: a raycast target, active, enabled, and inside its rectangle.
    virtual bool Raycast(Vector2 screenPixels) const;

    void Update() override;

private:
    float fadeAlpha_ = 1;
    float fadeFrom_ = 1;
    float fadeTo_ = 1;
    float fadeSeconds_ = 0;
    float fadeElapsed_ = 0;
    bool fadeUnscaled_ = true;
};

}  // namespace eng::ui
