#pragma once
// The scene "MainMenu": the top bar (name, cash and gold with their shop shortcuts, settings), the tab bar and
// its panels (shop, profile, play, friends and gifts, leaderboards, options, daily calendar, free stuff), the
// statistics window and the popups "Popup1", "Popup2" and "EditName". The shop, profile, leaderboard, calendar,
// free-stuff and match-offer panels are titled and empty until their screens are built.
namespace eng {
class World;
}

namespace golf {

struct MainMenuScene {
    static constexpr const char* Name = "MainMenu";

    static void Build(eng::World& world);
    static void Register();
};

}  // namespace golf
