/*
 * Ties one booster button to the ball's shot and stop events and turns a press into a request on
 * the ball. While enabled, the button listens to the ball's static events and dims or restores
 * itself through its canvas group. A press passes through the shared panel first: with no
 * allowance left it ends in the popup, otherwise the booster type picks the call on the ball. The
 * count is only read here, so a press alone costs nothing.
 */
#include "game/match/boosters/InGameBoosterButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Popups.h"
#include "game/match/MatchInfo.h"
#include "game/match/boosters/InGameBoostersPanel.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/level/GameController.h"

namespace golf {

using Type = BoostersInfo::BoosterType;

void InGameBoosterButton::OnEnable() {
    BallBehaviour::OnBallShot.Add(this, [this] { BallShot(); });
    BallBehaviour::OnBallStopped.Add(this, [this] { BallStopped(); });
    // Before the first shot no event has fired yet, so the starting state is set by hand.
    SetButtonInteractable(boosterType == Type::chipBall);
}

// The listeners capture this button, so they are removed under the same key before it can go away.
void InGameBoosterButton::OnDisable() {
    BallBehaviour::OnBallShot.Remove(this);
    BallBehaviour::OnBallStopped.Remove(this);
}

void InGameBoosterButton::BallShot() {
    // A new shot makes the restart available again.
    _hasRetry = false;
    if (activeOnShot) SetButtonInteractable(true);
    // With both flags set the later line wins: the button is off after a shot and on after a stop.
    // With neither set, these events leave it as it is.
    if (activeOnStop) SetButtonInteractable(false);
}

void InGameBoosterButton::BallStopped() {
    if (activeOnShot) SetButtonInteractable(false);
    if (activeOnStop) SetButtonInteractable(true);
}

void InGameBoosterButton::SetButtonInteractable(bool state) {
    if (!canvasGroup) return;
    canvasGroup->interactable = state;
    canvasGroup->alpha = state ? 1 : kUnusableAlpha;
}

void InGameBoosterButton::SetButtonActive(bool state) { gameObject().SetActive(state); }

void InGameBoosterButton::TriggerBooster() {
    InGameBoostersPanel* panel = InGameBoostersPanel::Instance;
    if (!panel) return;
    // With an allowance of 2, two reported uses bring this to 0 and the third press ends here.
    if (panel->tournamentBoosters <= 0) {
        if (eng::ui::Popup* popup = eng::ui::Popups::Get("TournamentPopUp")) {
            if (MatchInfo::ItIsSingleplayer()) popup->SetLabel(0, "2 Boosters Per Level");
            popup->Show();
        }
        return;
    }
    if (!ballScript) return;
    switch (boosterType) {
        case Type::chipBall:
            // The selection is read but not changed here: unselected, a press arms the chip;
            // selected, it disarms it.
            ballScript->isChip = !_isSelected;
            if (animator) animator->SetEnabled(true);
            break;
        case Type::restart:
            // A second press before the next shot does nothing, so one stroke is not taken back
            // twice.
            if (_hasRetry) return;
            _hasRetry = true;
            // Without a level controller there is no stroke to take back, but the ball is still
            // told of the restart.
            if (auto* level = world().FindObjectOfType<GameController>()) level->Mulligan();
            ballScript->ActiveRestartBooster();
            break;
        case Type::speedBoost:
            ballScript->ActivateSpeedUpBooster();
            break;
        case Type::stopBall:
            ballScript->ActivateStopBallBooster();
            break;
        default:
            break;
    }
}

}  // namespace golf
