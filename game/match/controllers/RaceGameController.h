#pragma once
// The race: everyone plays the hole at once and finishes by holing out; the hole ends when all but one have
// finished, or at the time-out, when everyone still playing is scored by distance. Each race hole sets the timer
// to its own limit when it is created.
#include <string>

#include "game/match/controllers/KnockoutController.h"

namespace golf {

class RaceGameController : public KnockoutController {
public:
    using MpPlayer = golf::MpPlayer;
    static constexpr const char* SceneName = "RaceMode";

    // The running race; null outside one.
    static inline RaceGameController* Instance = nullptr;

    RaceGameController();
    ~RaceGameController() override;
    void OnDisable() override;

    // A bot's report: "0" when holed out, else its distance at the time-out.
    void UpdateScore(const std::string& score, const std::string& botName, bool isInHole = false) override;
    // The player's ball: 0 in the cup, its distance at the time-out.
    void UpdateScore(float score);
    void TimedOut() override;

protected:
    bool RanksAbove(const MpPlayer& a, const MpPlayer& b) const override;
    void ConnectReports() override;
    void ResetCamera() override;
};

}  // namespace golf
