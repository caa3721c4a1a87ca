/*
 * Runs the trophy board's three tabs, which differ in captions, marker and statistic and all pass
 * through Show. Show resets the list, records the statistic in boardType and requests 100 entries;
 * the base class adds the rows when the static events deliver them.
 */
#include "game/backend/LeaderboardManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Popups.h"
#include "game/backend/BackendManager.h"
#include "game/backend/LeagueTiers.h"
#include "game/profile/GolfInfo.h"

namespace golf {

eng::Multicast<const std::vector<LeaderboardEntry>&, bool> LeaderboardManager::onLeaderboardLoaded;
eng::Multicast<const std::optional<LeaderboardEntry>&> LeaderboardManager::onCurrentUserLeaderboardLoaded;

void LeaderboardManager::OnEnable() {
    // Without a sign-in the screen returns before it listens or loads, so the loading text stays
    // up with the new message.
    if (!SignedInBackend()) {
        if (loadingText) loadingText->SetText("Not Logged In.");
        eng::ui::Popups::Show("Popup1", {"Not Logged In?", "You are not logged in. Bad Internet Connection?"});
        return;
    }
    ListenTo<LeaderboardManager>();
    LoadWeeklyAreaLeaderBoard();
}

void LeaderboardManager::OnDisable() { StopListening<LeaderboardManager>(); }

void LeaderboardManager::Show(int tab, const std::string& leaderType, const std::string& areaType,
                              const std::string& statistic) {
    // The old rows go first, so two boards' rows do not mix.
    Reset();
    for (eng::GameObject* marker : scrollTypeButton)
        if (marker) marker->SetActive(false);
    // The tab number indexes scrollTypeButton, so the markers must be in tab order: 0 tier, 1
    // world, 2 all time.
    if (tab < int(scrollTypeButton.size()) && scrollTypeButton[size_t(tab)])
        scrollTypeButton[size_t(tab)]->SetActive(true);
    if (leaderTypeText) leaderTypeText->SetText(leaderType);
    if (areaTypeText) areaTypeText->SetText(areaType);
    // Set before the request, because answers are matched against boardType.
    boardType = statistic;
    if (BackendManager* backend = BackendManager::instance) backend->LoadLeaderboards(boardType, EntriesRequested);
}

void LeaderboardManager::LoadWeeklyAreaLeaderBoard() {
    leagueString = LeagueTiers::Caption(GolfInfo::XLevel());
    Show(0, "Weekly", leagueString, UpdateRank(GolfInfo::XLevel()));
}

void LeaderboardManager::LoadWeeklyLeaderboard() { Show(1, "Weekly", "World", "Level1"); }

void LeaderboardManager::LoadGlobalLeaderboard() { Show(2, "All Time", "World", "Level50"); }

std::string LeaderboardManager::UpdateRank(int rank) const { return LeagueTiers::WeeklyStatistic(rank); }

void LeaderboardManager::RequestOwnEntry(BackendManager& backend) { backend.LoadCurrentUserLeaderboard(boardType); }

void LeaderboardManager::LogOwnEntry() { eng::Log::Info("We should load players lb state"); }

}  // namespace golf
