/*
 * Keeps the count of boosters left and lowers it when the ball reports a use, not when a button is
 * pressed. The buttons find the panel through the static instance and read the count before they
 * ask the ball for anything.
 */
#include "game/match/boosters/InGameBoostersPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/match/boosters/InGameBoosterButton.h"
#include "game/play/ball/PlayReports.h"

namespace golf {

void InGameBoostersPanel::Awake() { Instance = this; }

void InGameBoostersPanel::OnEnable() {
    // The report is a single slot that captures this panel, so OnDisable must empty it.
    PlayReports::Of(world()).boosterWasUsed = [this](BoostersInfo::BoosterType booster) { BoosterWasUsed(booster); };
}

void InGameBoostersPanel::OnDisable() { PlayReports::Of(world()).boosterWasUsed = nullptr; }

void InGameBoostersPanel::OnDestroy() {
    // The check keeps a newer panel's registration when an older one is destroyed later.
    if (Instance == this) Instance = nullptr;
}

void InGameBoostersPanel::BoosterWasUsed(BoostersInfo::BoosterType booster) {
    // Counted before the chip test, so a speed or stop use lowers the allowance too.
    --tournamentBoosters;
    if (booster != BoostersInfo::BoosterType::chipBall) return;
    if (chipAnimator) chipAnimator->SetEnabled(false);
    if (!buttons.empty() && buttons[0]) buttons[0]->transform().SetLocalEulerAngles({0, 0, 0});
}

}  // namespace golf
