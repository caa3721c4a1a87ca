#pragma once
// The scene "MainMenu": the top bar (name, the cash and gold counter bar with their shop shortcuts, settings),
// the tab bar and its panels (the shop's packs and golf bag, profile, play with the map and the match offers,
// friends and gifts, the trophy and daily leaderboards, options, daily calendar, free stuff), the statistics
// window and the popups "Popup1", "Popup2", "BlackPopUp", "LevelUp" and "EditName".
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
