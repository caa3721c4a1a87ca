#pragma once
// Where the play core reports to the controllers of its scene: the player's ball (a penalty stroke, a result, a
// booster use), the cup (the ball is in) and the loaded level (its par and time limit). A service of the world:
// each controller sets its handlers when it is enabled and clears them when it is disabled, so a fresh world
// starts with none. A report with no handler goes nowhere, as in single-player play, where no match controller
// exists, and in matches, where no level controller does.
#include <functional>

#include "game/play/ball/BoostersInfo.h"

namespace eng {
class World;
}

namespace golf {

class PlayReports {
public:
    // The world's, installed empty on first use.
    static PlayReports& Of(eng::World& world);

    // ---- the single-player level controller
    std::function<void()> penaltyStroke;    // its OutOfBounds: one stroke for a fall out of bounds
    std::function<void()> cupReached;       // its GameOver: the player's ball is in the cup
    std::function<void(int par)> levelPar;  // its SetPar, from the level when it starts
    // ---- the match controllers and the booster panel
    std::function<void(float seconds)> raceTimeLimit;  // the race controller's time limit for the hole
    std::function<void(float score)> raceUpdateScore;  // 0 in the cup, the distance on time-out
    // The closest-to-the-pin controller's UpdateScore(score, isInHole); -1 with true is a hole in one.
    std::function<void(float score, bool isInHole)> closestUpdateScore;
    std::function<void(BoostersInfo::BoosterType booster)> boosterWasUsed;

    void PenaltyStroke() const { Call(penaltyStroke); }
    void CupReached() const { Call(cupReached); }
    void LevelPar(int par) const { Call(levelPar, par); }
    void RaceTimeLimit(float seconds) const { Call(raceTimeLimit, seconds); }
    void RaceUpdateScore(float score) const { Call(raceUpdateScore, score); }
    void ClosestUpdateScore(float score, bool isInHole) const { Call(closestUpdateScore, score, isInHole); }
    void BoosterWasUsed(BoostersInfo::BoosterType booster) const { Call(boosterWasUsed, booster); }

private:
    template <class F, class... Args>
    static void Call(const F& handler, Args... args) {
        if (handler) handler(args...);
    }
};

}  // namespace golf
