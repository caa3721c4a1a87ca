#pragma once
// What the trophy and the daily leaderboard screens share: the loading text and the list, the rows of one board
// load, the player's own row appended when the top did not hold it, the short wait before the list shows, and the
// text that says so when the list shows without a row.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/backend/LeaderboardEntry.h"
#include "game/backend/LeaderboardItem.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class Text;
}

namespace golf {

class BackendManager;

class LeaderboardScreen : public eng::Component {
public:
    eng::GameObject* scrollCurrent = nullptr;
    eng::GameObject* loadingTextObject = nullptr;
    eng::ui::Text* loadingText = nullptr;
    eng::GameObject* emptyTextObject = nullptr;  // shown with the list while it has no row
    eng::ui::Text* leaderTypeText = nullptr;
    eng::GameObject* insideLeaderBoard = nullptr;
    LeaderboardItem::RowTemplate rowTemplate;
    bool isPlayerInTop = false;
    std::string boardType;  // statistic of the board shown

    void LeaderBoardLoaded(const std::vector<LeaderboardEntry>& entries, bool isPrivateDataShown);
    void UserPlayerPosition(const std::optional<LeaderboardEntry>& currentUserEntry);
    eng::Coroutine ShowBoard();
    void Reset();
    // Rows under the list, in order.
    std::vector<LeaderboardItem*> Rows() const;

protected:
    // Handles the board answers raised on Screen's own two events, until StopListening.
    template <class Screen>
    void ListenTo() {
        Screen::onLeaderboardLoaded.Add(this, [this](const std::vector<LeaderboardEntry>& entries, bool flag) {
            LeaderBoardLoaded(entries, flag);
        });
        Screen::onCurrentUserLeaderboardLoaded.Add(
            this, [this](const std::optional<LeaderboardEntry>& entry) { UserPlayerPosition(entry); });
    }
    template <class Screen>
    void StopListening() {
        Screen::onLeaderboardLoaded.Remove(this);
        Screen::onCurrentUserLeaderboardLoaded.Remove(this);
    }
    static BackendManager* SignedInBackend();
    // Asks for the player's own entry on boardType.
    virtual void RequestOwnEntry(BackendManager& backend) = 0;
    virtual void LogOwnEntry() {}

private:
    void AddRow(const LeaderboardEntry& entry);
    void ShowEmptyText();
    bool ForThisBoard(const LeaderboardEntry& entry) const;
};

}  // namespace golf
