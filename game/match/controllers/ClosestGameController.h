#pragma once
// Closest to the pin: one shot each, and the golfer farthest from the cup is knocked out. A ball in the cup
// scores -1 and beats every distance; leaving the course or being still in play at the time-out scores twice the
// distance. Every golfer reports once, so a hole ends when all still in the match have reported.
#include <string>

#include "game/match/controllers/KnockoutController.h"

namespace golf {

class ClosestGameController : public KnockoutController {
public:
    using MpPlayer = golf::MpPlayer;
    static constexpr const char* SceneName = "ClosestMode";

    // The running match; null outside one.
    static inline ClosestGameController* Instance = nullptr;

    ClosestGameController();
    ~ClosestGameController() override;
    void OnDisable() override;

    // A bot's single result: "-1" with isInHole in the cup, else its (possibly doubled) distance.
    void UpdateScore(const std::string& score, const std::string& botName, bool isInHole) override;
    // The player's ball: -1 with isInHole in the cup, else its distance.
    void UpdateScore(float score, bool isInHole);
    void TimedOut() override;

    // The list entry of a result: "Aced" below `acedBelow`, else the distance in feet with two decimals.
    static std::string Shown(float score, float acedBelow);

protected:
    bool RanksAbove(const MpPlayer& a, const MpPlayer& b) const override;
    void ConnectReports() override;
    void ResetCamera() override;
};

}  // namespace golf
