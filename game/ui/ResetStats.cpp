/*
 * Subscribes to the animator's state-entered event at creation, keyed by this component, and
 * unsubscribes with the same key at destruction, so the handler does not outlive the component.
 */
#include "game/ui/ResetStats.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace golf {

void ResetStats::Awake() {
    auto* animator = gameObject().GetComponent<eng::Animator>();
    if (!animator) return;
    animator->onStateEntered.Add(this, [animator](const std::string&) {
        animator->ResetTrigger("open");
        animator->ResetTrigger("close");
    });
}

void ResetStats::OnDestroy() {
    if (auto* animator = gameObject().GetComponent<eng::Animator>()) animator->onStateEntered.Remove(this);
}

}  // namespace golf
