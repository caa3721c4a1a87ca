#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/kit/KitBuilder.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "engine/ui/kit/View.h"
#include "game/backend/LeaderManagerDaily.h"
#include "game/backend/LeaderboardManager.h"
#include "game/backend/LeaderboardScreens.h"
#include "game/economy/AvatarControl.h"
#include "game/economy/EconomyScreens.h"
#include "game/economy/LevelProgressController.h"
#include "game/economy/ShopPanel.h"
#include "game/scenes/MainMenuSceneParts.h"
#include "game/ui/ClickSoundButton.h"
#include "game/ui/UI.h"

namespace golf::menu_scene {
namespace {

using eng::ui::Placement;

// Under the panel's own title.
const Placement kUnderTitle{{0, 0}, {1, 1}, {0, -60}, {0, -120}};

// A node of the menu graph inside a tab's panel; the tab shows its first node when it opens.
eng::GameObject& Node(UI& ui, int tab, const std::string& name, const Placement& at = Placement::Stretch()) {
    eng::ui::View& view = eng::ui::CreateView(*ui.Panels[size_t(tab)], name, at);
    ui.menuGraph->nodes.push_back(&view);
    ui.AddTabNode(tab, name);
    view.gameObject().SetActive(false);
    return view.gameObject();
}

// The economy's screens are laid out for a whole screen: in a tab they keep that layout, drawn smaller to fit
// under the switch buttons.
constexpr eng::Vector2 kScreenSize{1800, 1040};
constexpr float kScreenScale = 0.7f;

eng::GameObject& ScreenNode(UI& ui, int tab, const std::string& name) {
    eng::GameObject& node = Node(ui, tab, name, Placement::At({0, -10}, kScreenSize));
    node.transform().SetLocalScale({kScreenScale, kScreenScale, 1});
    return node;
}

// A button in one of a panel's top corners, or `row` buttons below it, that moves the menu graph to another node
// of the same tab.
void Switch(UI& ui, int tab, const char* name, const char* label, bool left, const std::string& node, int row = 0) {
    eng::ui::NavigationGraph* graph = ui.menuGraph;
    const float y = -32.0f - 70.0f * float(row);
    eng::ui::CreateButton(*ui.Panels[size_t(tab)], name,
                          Placement::Anchored({left ? 0.0f : 1.0f, 1}, {left ? 160.0f : -160.0f, y}, {280, 50}),
                          label, [graph, node] { graph->GoTo(node); })
        .gameObject()
        .AddComponent<ClickSoundButton>();
}

// The boards are built at a fixed size for an overlay; in the tab they fill their node.
void Fill(eng::GameObject& board) {
    auto* rect = board.GetComponent<eng::ui::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {0, 0};
}

}  // namespace

void BuildHostedScreens(UI& ui, eng::ui::Image& playerAvatar) {
    ShopPanel& shop = BuildShopPanel(ScreenNode(ui, UI::kShopTab, "ShopNode"));
    ui.showShopOffers = [&shop](int productTab) { shop.SetProductActive(productTab); };
    BuildGolfBag(ScreenNode(ui, UI::kShopTab, "BagNode"), ui.menuGraph);
    AvatarControl& avatars = BuildAvatarScreen(ScreenNode(ui, UI::kShopTab, "AvatarNode"));
    Switch(ui, UI::kShopTab, "PacksButton", "Shop", true, "ShopNode");
    Switch(ui, UI::kShopTab, "BagButton", "Golf Bag", false, "BagNode");
    Switch(ui, UI::kShopTab, "AvatarsButton", "Avatars", false, "AvatarNode", 1);

    // The play screens show the XP cached by the profile's figures: a new player's first hole would read "0/0"
    // until the profile tab had once been opened.
    LevelProgressController& profile = BuildProfile(Node(ui, UI::kProfileTab, "ProfileNode", kUnderTitle));
    profile.RecalculateStats();
    avatars.newAvatar.push_back(&playerAvatar);
    avatars.newAvatar.insert(avatars.newAvatar.end(), profile.myAvatar.begin(), profile.myAvatar.end());

    Fill(LeaderboardScreens::BuildTrophyBoard(Node(ui, UI::kLeadersTab, "TrophyBoard", kUnderTitle)).gameObject());
    Fill(LeaderboardScreens::BuildDailyBoard(Node(ui, UI::kLeadersTab, "DailyBoard", kUnderTitle)).gameObject());
    Switch(ui, UI::kLeadersTab, "TrophyBoardButton", "Trophies", true, "TrophyBoard");
    Switch(ui, UI::kLeadersTab, "DailyBoardButton", "Daily", false, "DailyBoard");

    BuildDailyCalendar(ScreenNode(ui, UI::kDailyTab, "DailyNode"));
    BuildFreeStuff(ScreenNode(ui, UI::kFreeStuffTab, "FreeStuff"), ui.menuGraph);
}

}  // namespace golf::menu_scene
