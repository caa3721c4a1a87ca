/*
 * Turns a board's answer into rows and controls which of the loading text, list and empty text
 * shows. Reset clears the last board. LeaderBoardLoaded then adds the rows, asks for the player's
 * own entry if none of them was his, and starts the wait that reveals the list. UserPlayerPosition
 * handles that second answer, which may come before or after the reveal.
 */
#include "game/backend/LeaderboardScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/backend/BackendManager.h"
#include "game/backend/LeaderboardEntry.h"
#include "game/profile/GolfInfo.h"

namespace golf {

BackendManager* LeaderboardScreen::SignedInBackend() {
    BackendManager* backend = BackendManager::instance;
    return backend && backend->IsClientLoggedIn() ? backend : nullptr;
}

void LeaderboardScreen::Reset() {
    if (loadingTextObject) loadingTextObject->SetActive(true);
    if (scrollCurrent) scrollCurrent->SetActive(false);
    if (emptyTextObject) emptyTextObject->SetActive(false);
    // Walks a copy, so that destroying rows cannot disturb the child list being iterated.
    if (insideLeaderBoard)
        for (eng::Transform* child : std::vector<eng::Transform*>(insideLeaderBoard->transform().children()))
            world().Destroy(&child->gameObject());
    isPlayerInTop = false;
}

void LeaderboardScreen::AddRow(const LeaderboardEntry& entry) {
    if (!insideLeaderBoard || !rowTemplate) return;
    rowTemplate(*insideLeaderBoard).SetValues(entry);
}

// An answer for a board that is no longer shown (the player switched tabs before it came) adds nothing.
bool LeaderboardScreen::ForThisBoard(const LeaderboardEntry& entry) const {
    // An entry without a statistic fits any board; with boardType "Level3", one from "Level2" is
    // refused.
    return entry.statistic.empty() || entry.statistic == boardType;
}

void LeaderboardScreen::LeaderBoardLoaded(const std::vector<LeaderboardEntry>& entries, bool) {
    // The first entry speaks for the whole answer, whose rows come from one board.
    if (!entries.empty() && !ForThisBoard(entries.front())) return;
    const std::string me = GolfInfo::PlayerId();
    for (const LeaderboardEntry& entry : entries) {
        AddRow(entry);
        if (entry.playerId == me) isPlayerInTop = true;
    }
    // Asking only when the top lacks the player keeps him from getting a second row.
    if (!isPlayerInTop)
        if (BackendManager* backend = BackendManager::instance) RequestOwnEntry(*backend);
    StartCoroutine(ShowBoard());
}

void LeaderboardScreen::UserPlayerPosition(const std::optional<LeaderboardEntry>& currentUserEntry) {
    LogOwnEntry();
    if (currentUserEntry && ForThisBoard(*currentUserEntry)) AddRow(*currentUserEntry);
    ShowEmptyText();  // the own row may come after the list has shown
}

eng::Coroutine LeaderboardScreen::ShowBoard() {
    co_await eng::Wait(0.7);
    if (loadingTextObject) loadingTextObject->SetActive(false);
    if (scrollCurrent) scrollCurrent->SetActive(true);
    ShowEmptyText();
}

void LeaderboardScreen::ShowEmptyText() {
    // Requires an active list, so an own entry arriving during the wait cannot bring up the text
    // early.
    if (emptyTextObject) emptyTextObject->SetActive(scrollCurrent && scrollCurrent->activeSelf() && Rows().empty());
}

std::vector<LeaderboardItem*> LeaderboardScreen::Rows() const {
    std::vector<LeaderboardItem*> rows;
    if (!insideLeaderBoard) return rows;
    // Rows that Reset destroyed may still hang here and must not count as content.
    for (eng::Transform* child : insideLeaderBoard->transform().children())
        if (!child->gameObject().destroyed())
            if (auto* item = child->gameObject().GetComponent<LeaderboardItem>()) rows.push_back(item);
    return rows;
}

}  // namespace golf
