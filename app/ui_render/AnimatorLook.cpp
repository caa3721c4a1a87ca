/*
 * Turns an animator's state name and its time in that state into a scale, an opacity and a count
 * of lit stars. StateOf picks the name, Of matches it in lower case in a fixed order (stars,
 * closing, opening, then the controller's wobble), and Star times one star from the look that Of
 * returned. Nothing is kept between calls.
 */
#include "app/ui_render/AnimatorLook.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/anim/Animator.h"

namespace golf::ui_render {

namespace {
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
// Gives 0 at t = 0, about 1.088 at t = 0.5 and 1 at the end; the clamp holds that end value for
// later times.
float EaseOutBack(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float c1 = 1.70158f, c3 = c1 + 1;
    return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
}
constexpr float kStarDelay = 0.35f;  // between two stars
constexpr float kStarPop = 0.3f;
}  // namespace

std::string AnimatorLook::StateOf(const eng::Animator& a) {
    if (!a.currentStateName().empty()) return a.currentStateName();
    // The first set trigger in this list wins, so Close beats Open when both are set.
    for (const char* name : {"ThreeStar", "TwoStar", "OneStar", "NoStar", "Close", "Hide", "Open", "Show"})
        if (a.IsTriggerSet(name)) return name;
    return {};
}

AnimatorLook AnimatorLook::Of(const std::string& controller, const std::string& stateName, float t) {
    AnimatorLook look;
    look.stateTime = t;
    std::string state = Lower(stateName);
    if (Has(state, "star")) {
        look.starsLit = Has(state, "three") ? 3 : Has(state, "two") ? 2 : Has(state, "one") ? 1 : 0;
        return look;
    }
    if (Has(state, "close") || Has(state, "hide") || Has(state, "out")) {
        float k = std::clamp(t / 0.25f, 0.0f, 1.0f);
        look.scale = eng::Vector2(1 - 0.3f * k);
        look.alpha = 1 - k;
        return look;
    }
    // "in" has to match whole because many other names contain those letters. At 0.15 s the scale
    // is 0.7 + 0.3 * 1.088 = 1.026 and alpha is 0.75.
    if (Has(state, "open") || Has(state, "show") || state == "in" || Has(state, "appear") || Has(state, "pop")) {
        look.scale = eng::Vector2(0.7f + 0.3f * EaseOutBack(t / 0.3f));
        look.alpha = std::clamp(t / 0.2f, 0.0f, 1.0f);
        return look;
    }
    if (Has(Lower(controller), "jelly")) {
        float w = std::sin(t * 5.0f) * 0.035f;
        look.scale = {1 + w, 1 - w};
    }
    return look;
}

void AnimatorLook::Star(int index, float& scaleOut, bool& litOut) const {
    litOut = false;
    scaleOut = 1;
    if (index >= starsLit) return;
    // Stars 0, 1 and 2 start at 0.2, 0.55 and 0.9 s.
    float start = 0.2f + kStarDelay * float(index);
    if (stateTime < start) return;
    litOut = true;
    scaleOut = EaseOutBack((stateTime - start) / kStarPop);
}

}  // namespace golf::ui_render
