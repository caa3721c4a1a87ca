#pragma once
// The daily leaderboard screen: today in the player's tier (shown first) and today worldwide, 25 entries each.
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "game/backend/LeaderboardScreen.h"

namespace golf {

class LeaderManagerDaily : public LeaderboardScreen {
public:
    static eng::Multicast<const std::vector<LeaderboardEntry>&, bool> onLeaderboardLoaded;
    static eng::Multicast<const std::optional<LeaderboardEntry>&> onCurrentUserLeaderboardLoaded;

    void OnEnable() override;
    void OnDisable() override;
    // Nothing without a sign-in.
    void LoadAreaBoard();
    void LoadWorldBoard();
    // The daily tier statistic of a level.
    std::string UpdateRank(int rank) const;
    int CurrentLevel() const;

    static constexpr int EntriesRequested = 25;

protected:
    void RequestOwnEntry(BackendManager& backend) override;
};

}  // namespace golf
