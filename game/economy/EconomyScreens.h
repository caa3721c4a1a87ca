#pragma once
// The economy's screens as builder functions, for the scenes that host them (the main menu, the map, the first
// scene) and for the economy's own look-at scenes. Each builds into the given parent and answers its component.
namespace eng {
class GameObject;
class World;
namespace ui {
class NavigationGraph;
}
}  // namespace eng

namespace golf {

class DailyRewardsInterface;
class FreeStuffPanel;
class GolfBagControl;
class LevelProgressController;
class ShopPanel;
class TextContainScript;
class AdControl;
class AvatarControl;

// "Popup1", "Popup2", "BlackPopUp" and the level-up popup "LevelUp" (three texts, two pictures).
void BuildEconomyPopups(eng::GameObject& canvas);
// The cash and gold counters along the top edge.
TextContainScript& BuildCounterBar(eng::GameObject& canvas);
// Product tabs (cash packs, gold packs) with the store's localised prices, the survey button and the exchange.
ShopPanel& BuildShopPanel(eng::GameObject& parent);
// The profile: avatar, name, level, rank, XP, the login state and button, the device id and version.
LevelProgressController& BuildProfile(eng::GameObject& parent);
// Three tabs of the catalogue's items with their pictures and prices, and the equipped and new items.
GolfBagControl& BuildGolfBag(eng::GameObject& parent, eng::ui::NavigationGraph* menuGraph);
// The avatars in two tabs, free and for sale, each with its picture and name, its gold price or "Owned", and
// "Selected" on the one chosen, whose picture also shows at the top.
AvatarControl& BuildAvatarScreen(eng::GameObject& parent);
// The nine-day calendar with its tiles, the claim button and the time until the next gift.
DailyRewardsInterface& BuildDailyCalendar(eng::GameObject& parent, bool debugButtons = false);
// The free cash every four hours with its video for cash, and the row of three videos.
FreeStuffPanel& BuildFreeStuff(eng::GameObject& parent, eng::ui::NavigationGraph* menuGraph);
// The first scene's parts: the ad controller, the consent dialog "Canvas-GDPR", the purchaser, the avatar
// catalogue and the ad view, the persistent ones alive from then on.
AdControl& BuildFirstSceneParts(eng::World& world);

}  // namespace golf
