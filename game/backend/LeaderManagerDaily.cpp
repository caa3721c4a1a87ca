/*
 * Drives the daily board by choosing a statistic, clearing the list and asking the backend for 25
 * entries. The answers come back through the two static events to the base class, which compares
 * them with boardType, so each load has to set that field before an answer arrives.
 */
#include "game/backend/LeaderManagerDaily.h"

#include "engine/ui/Text.h"
#include "game/backend/BackendManager.h"
#include "game/backend/LeagueTiers.h"
#include "game/profile/GolfInfo.h"

namespace golf {

eng::Multicast<const std::vector<LeaderboardEntry>&, bool> LeaderManagerDaily::onLeaderboardLoaded;
eng::Multicast<const std::optional<LeaderboardEntry>&> LeaderManagerDaily::onCurrentUserLeaderboardLoaded;

void LeaderManagerDaily::OnEnable() {
    // Listening starts before the load so that its answer finds a handler.
    ListenTo<LeaderManagerDaily>();
    LoadAreaBoard();
}

// The events are static and their handlers hold this screen's pointer, so it must leave them when
// disabled.
void LeaderManagerDaily::OnDisable() { StopListening<LeaderManagerDaily>(); }

void LeaderManagerDaily::LoadAreaBoard() {
    BackendManager* backend = SignedInBackend();
    // Without a sign-in the current rows and boardType stay as they were.
    if (!backend) return;
    boardType = UpdateRank(CurrentLevel());
    // The request goes first; its answer arrives in a later frame, after the reset.
    backend->LoadDailyLeaderboards(boardType, EntriesRequested);
    Reset();
    if (leaderTypeText) leaderTypeText->SetText(LeagueTiers::Caption(CurrentLevel()));
}

void LeaderManagerDaily::LoadWorldBoard() {
    Reset();
    if (leaderTypeText) leaderTypeText->SetText("World");
    boardType = "Level100";
    if (BackendManager* backend = BackendManager::instance) backend->LoadDailyLeaderboards(boardType, EntriesRequested);
}

std::string LeaderManagerDaily::UpdateRank(int rank) const { return LeagueTiers::DailyStatistic(rank); }

int LeaderManagerDaily::CurrentLevel() const { return GolfInfo::XLevel(); }

void LeaderManagerDaily::RequestOwnEntry(BackendManager& backend) { backend.LoadDailyUserLeaderboard(boardType); }

}  // namespace golf
