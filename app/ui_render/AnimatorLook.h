#pragma once
// What an animator's current state looks like on screen. The engine's animators are state machines only, so
// the UI renderer gives the states their motion by name:
//   states naming stars ("ThreeStar", "TwoStar", "OneStar", "NoStar"): the star images below light up one
//     after another, each popping in; the others stay as dim outlines
//   opening states ("Open", "Show", "In", "Appear", "Pop"): the subtree grows in from 70 % with an overshoot
//   closing states ("Close", "Hide", "Out"): it shrinks and fades away
//   controllers named "Jelly...": a gentle wobble
#include <string>

#include "engine/math/Math.h"

namespace eng {
class Animator;
}

namespace golf::ui_render {

struct AnimatorLook {
    eng::Vector2 scale{1, 1};  // about the element's centre
    float alpha = 1;
    int starsLit = -1;  // -1: no star state
    float stateTime = 0;

    // The state an animator shows: its current state, or for one without a controller (whose triggers then
    // stay set) the last look-bearing trigger it was given.
    static std::string StateOf(const eng::Animator& animator);
    static AnimatorLook Of(const std::string& controller, const std::string& state, float stateTime);
    // Scale and brightness of star number `index` (from 0) of a star state at the state's time.
    void Star(int index, float& scaleOut, bool& litOut) const;
};

}  // namespace golf::ui_render
