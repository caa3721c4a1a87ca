/*
 * Shows and hides an object through its active flag, with an optional delay run as a coroutine.
 * While pendingHide_ is not 0 a hide is waiting, and the view already counts as not visible.
 */
#include "engine/ui/kit/View.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace eng::ui {

bool View::isVisible() const { return gameObject().activeInHierarchy() && pendingHide_ == 0; }

void View::Show() {
    // Showing again during the delay cancels the waiting hide, which would otherwise switch the
    // object off later.
    if (pendingHide_) {
        StopCoroutine(pendingHide_);
        pendingHide_ = 0;
    }
    gameObject().SetActive(true);
    if (Animator* a = GetComponent<Animator>(); a && !showTrigger.empty()) a->SetTrigger(showTrigger);
    onShown.Raise();
}

void View::Hide() {
    if (!gameObject().activeSelf() || pendingHide_) return;
    Animator* a = GetComponent<Animator>();
    if (a && !hideTrigger.empty()) a->SetTrigger(hideTrigger);
    if (hideDelay > 0 && gameObject().activeInHierarchy()) {
        pendingHide_ = StartCoroutine(HideLater());
        return;
    }
    gameObject().SetActive(false);
    onHidden.Raise();
}

Coroutine View::HideLater() {
    co_await WaitRealtime(hideDelay);  // menus close while the game is paused too
    pendingHide_ = 0;
    gameObject().SetActive(false);
    onHidden.Raise();
}

}  // namespace eng::ui
