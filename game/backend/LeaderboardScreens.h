#pragma once
// The two leaderboard screens as the menu shows them: a panel with the captions, the tabs, the loading text
// and the scrolling list of rows. The menu places one of them on its canvas; building enables it, which loads
// its first board.
namespace eng {
class GameObject;
}

namespace golf {

class LeaderboardManager;
class LeaderManagerDaily;

class LeaderboardScreens {
public:
    static LeaderboardManager& BuildTrophyBoard(eng::GameObject& canvas);
    static LeaderManagerDaily& BuildDailyBoard(eng::GameObject& canvas);
    // Debug actions "ShowTrophyBoard" and "ShowDailyBoard" open them over the current scene.
    static void RegisterDebugActions();
};

}  // namespace golf
