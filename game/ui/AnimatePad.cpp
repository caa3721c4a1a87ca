/*
 * Looks the animator up on each update and writes 1 or 0; without one, nothing happens.
 */
#include "game/ui/AnimatePad.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace golf {

void AnimatePad::Update() {
    if (auto* animator = gameObject().GetComponent<eng::Animator>()) animator->SetInteger("ShakePad", isShake ? 1 : 0);
}

}  // namespace golf
