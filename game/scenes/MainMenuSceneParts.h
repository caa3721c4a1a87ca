#pragma once
// The pieces MainMenuScene assembles, one builder per screen part.
#include <string>

#include "engine/ui/UiBuilder.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class Text;
}

namespace golf {

class UI;

namespace menu_scene {

// A panel's title along its top edge, named "<name>Title".
eng::ui::Text& Title(eng::GameObject& panel, const std::string& name, std::string text);
eng::ui::Text& Label(eng::GameObject& parent, std::string name, eng::ui::Placement p, std::string text,
                     float fontSize = 40);

// Panels[5]: the stored settings, the sound controls and the name editor's button.
void BuildOptionsPanel(eng::GameObject& panel, UI& ui);
// "EditName": the name editor; the top bar's name label shows the stored name.
void BuildEditNamePopup(eng::GameObject& canvas, eng::ui::Text& playerName);
// Panels[3]: friends, ranking and gifts tabs, with the gift badges (one on the tab bar's friends button, built
// first); the ranking holds the player's own row under the name the top bar shows (a guest's name is drawn
// afresh at each read until one is stored). The statistics window the ranking opens.
void BuildFriendsPanel(eng::GameObject& panel, UI& ui, const std::string& playerName);
void BuildStatsWindow(eng::GameObject& canvas, UI& ui);
// The screens the shop, profile, leaderboards, daily calendar and free-stuff tabs host, each in nodes of the
// menu graph: the shop's packs, golf bag and avatars, the trophy and daily boards, with buttons switching between
// them. A new avatar chosen there shows at once on `playerAvatar` and the profile.
void BuildHostedScreens(UI& ui, eng::ui::Image& playerAvatar);

}  // namespace menu_scene
}  // namespace golf
