#pragma once
// The trophy leaderboard screen: this week in the player's tier (shown first), this week worldwide, all time
// worldwide, 100 entries each. Without a sign-in it says so and shows a popup instead.
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "game/backend/LeaderboardScreen.h"

namespace golf {

class LeaderboardManager : public LeaderboardScreen {
public:
    static eng::Multicast<const std::vector<LeaderboardEntry>&, bool> onLeaderboardLoaded;
    static eng::Multicast<const std::optional<LeaderboardEntry>&> onCurrentUserLeaderboardLoaded;

    eng::ui::Text* areaTypeText = nullptr;
    std::vector<eng::GameObject*> scrollTypeButton;  // tab markers: tier weekly, world weekly, all time
    std::string leagueString;                        // the tier caption

    void OnEnable() override;
    void OnDisable() override;
    void LoadWeeklyAreaLeaderBoard();
    void LoadWeeklyLeaderboard();
    void LoadGlobalLeaderboard();
    // The weekly tier statistic of a level.
    std::string UpdateRank(int rank) const;

    static constexpr int EntriesRequested = 100;

protected:
    void RequestOwnEntry(BackendManager& backend) override;
    void LogOwnEntry() override;

private:
    void Show(int tab, const std::string& leaderType, const std::string& areaType, const std::string& statistic);
};

}  // namespace golf
