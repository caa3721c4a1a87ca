#pragma once
// Where the ball reports to the match controllers and to the in-game booster panel. Each of those installs its
// handler when it is created and clears it when it goes; a report with no handler goes nowhere, as in
// single-player play where neither exists.
#include <functional>

#include "game/play/ball/BoostersInfo.h"

namespace golf {

struct BallReports {
    // The race controller's UpdateScore(float): 0 in the cup, the distance on time-out.
    static std::function<void(float score)> raceUpdateScore;
    // The closest-to-the-pin controller's UpdateScore(score, isInHole); -1 with true is a hole in one.
    static std::function<void(float score, bool isInHole)> closestUpdateScore;
    // The booster panel's BoosterWasUsed(booster).
    static std::function<void(BoostersInfo::BoosterType booster)> boosterWasUsed;

    static void RaceUpdateScore(float score) {
        if (raceUpdateScore) raceUpdateScore(score);
    }
    static void ClosestUpdateScore(float score, bool isInHole) {
        if (closestUpdateScore) closestUpdateScore(score, isInHole);
    }
    static void BoosterWasUsed(BoostersInfo::BoosterType booster) {
        if (boosterWasUsed) boosterWasUsed(booster);
    }
    static void Reset() {
        raceUpdateScore = nullptr;
        closestUpdateScore = nullptr;
        boosterWasUsed = nullptr;
    }
};

}  // namespace golf
