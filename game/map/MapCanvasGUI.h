#pragma once
// The map's canvas (the object "MapCanvas"): the level info panel shown on the graph's "LoadPanel" node with the
// player's ball and hole effect and the level number, the panel's play and back controls, and the way back to the
// main menu.
#include <vector>

#include "engine/core/Component.h"

namespace eng::ui {
class Image;
class NavigationGraph;
class Text;
}  // namespace eng::ui

namespace golf {

class MapCanvasGUI : public eng::Component {
public:
    static constexpr const char* ObjectName = "MapCanvas";
    static constexpr const char* PanelNode = "LoadPanel";
    static constexpr const char* PlayScene = "SingleMatchMode";
    static constexpr const char* MenuScene = "MainMenu";

    // ---- wired in the scene
    eng::ui::NavigationGraph* mapGraph = nullptr;
    eng::ui::Text* levelText = nullptr;
    std::vector<eng::ui::Image*> ballImages;  // by ball skin
    std::vector<eng::ui::Image*> holeImages;  // by hole effect

    // Single-player mode, the page remembered for the next map start, then the panel for this level. Only the
    // player's own ball and effect show; an index the pictures lack shows none.
    void OnIconActivate(int levelNumber, int mapInt);
    void BackToMap();
    // The panel's play control: the level MatchInfo names, loaded once however often it is pressed.
    void PlayLevel();
    // The map's "Menu" control: back to the main menu, loaded once however often it is pressed.
    void BackToMenu();

private:
    void ShowOnly(std::vector<eng::ui::Image*>& images, int index);
    void Leave(const char* scene);  // the first scene asked for wins
    bool loading_ = false;
};

}  // namespace golf
