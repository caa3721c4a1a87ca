/*
 * Builds the two leaderboard screens in code and hands their widgets to the screen component. Each
 * builder makes a panel, adds its component, lets Frame fill in the shared fields, then adds its
 * own tabs, whose clicks call the component's load methods. All of this happens between BeginBuild
 * and EndBuild, because enabling the component starts a load that uses those fields. The debug
 * actions run the same builders on a canvas of their own.
 */
#include "game/backend/LeaderboardScreens.h"

#include "engine/core/DebugActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/backend/LeaderManagerDaily.h"
#include "game/backend/LeaderboardManager.h"

namespace golf {
namespace {

using eng::ui::Placement;

// The panel, captions, loading text and list every screen has; the tabs are the caller's.
void Frame(LeaderboardScreen& screen, eng::GameObject& panel) {
    // Created first, ahead of the captions and the list that belong in front of it.
    eng::ui::CreateImage(panel, "Panel", Placement::Stretch(), "panel");
    screen.leaderTypeText =
        &eng::ui::CreateText(panel, "LeaderTypeText", Placement::Anchored({0.5f, 1}, {-250, -30}, {480, 90}), "", 60);
    eng::GameObject& loading = eng::ui::CreateElement(panel, "LoadingText", Placement::At({0, -40}, {900, 120}));
    screen.loadingText = &loading.AddComponent<eng::ui::Text>();
    screen.loadingText->SetText("Loading...");
    screen.loadingText->fontSize = 56;
    screen.loadingTextObject = &loading;
    // Shares the loading text's spot and starts hidden; the screen turns it on once the list shows
    // without rows.
    auto& empty = eng::ui::CreateText(panel, "EmptyText", Placement::At({0, -40}, {1200, 120}),
                                      "No one is on this board yet.", 56);
    screen.emptyTextObject = &empty.gameObject();
    empty.gameObject().SetActive(false);

    // Stretched over the panel less 60 by 260 units: a 1640 x 1000 panel leaves 1580 x 740, wide
    // enough for the 1500-unit rows.
    eng::GameObject& scroll =
        eng::ui::CreateElement(panel, "ScrollCurrent", Placement{{0, 0}, {1, 1}, {0, -90}, {-60, -260}});
    auto& scrollRect = scroll.AddComponent<eng::ui::ScrollRect>();
    scrollRect.horizontal = false;
    // Pinned to the list's top edge with its pivot there and no height of its own, so it grows
    // downward as fitContent sizes it to the rows.
    eng::GameObject& content =
        eng::ui::CreateElement(scroll, "InsideLeaderBoard", Placement{{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
    auto& layout = content.AddComponent<eng::ui::LayoutGroup>();
    layout.spacing = 8;
    layout.fitContent = true;
    scrollRect.content = content.GetComponent<eng::ui::RectTransform>();
    screen.scrollCurrent = &scroll;
    screen.insideLeaderBoard = &content;
    // Without a template the screen's AddRow drops every entry.
    screen.rowTemplate = LeaderboardItem::Template();
    // Hidden until ShowBoard reveals it after the wait.
    scroll.SetActive(false);
}

// Passing null for markers makes a tab without the orange bar. Tabs are 320 wide, so centres 360
// apart leave gaps of 40.
void Tab(eng::GameObject& panel, const char* name, float x, const char* label, std::function<void()> click,
         std::vector<eng::GameObject*>* markers) {
    eng::ui::Button& button = eng::ui::CreateButton(panel, name, Placement::Anchored({0.5f, 1}, {x, -150}, {320, 80}),
                                                    label, std::move(click));
    if (markers) {
        eng::ui::Image& marker = eng::ui::CreateImage(
            button.gameObject(), "Marker", Placement::Anchored({0.5f, 0}, {0, -6}, {300, 10}), "", {1, 0.6f, 0, 1});
        // The marker's index is its tab's place in the order of Tab calls, so reordering the calls
        // in a builder reorders scrollTypeButton too.
        markers->push_back(&marker.gameObject());
    }
}

eng::GameObject& Panel(eng::GameObject& canvas, const char* name) {
    return eng::ui::CreateElement(canvas, name, Placement::At({0, 0}, {1640, 1000}));
}

eng::GameObject& OverlayCanvas() { return eng::ui::CreateCanvas(eng::World::Current(), "LeaderboardCanvas", 10); }

}  // namespace

// Each builder holds the world's build open, so the screen is enabled (and loads) once it is wired.
LeaderboardManager& LeaderboardScreens::BuildTrophyBoard(eng::GameObject& canvas) {
    canvas.world().BeginBuild();
    eng::GameObject& panel = Panel(canvas, "TrophyLeaderboard");
    auto& screen = panel.AddComponent<LeaderboardManager>();
    Frame(screen, panel);
    screen.areaTypeText =
        &eng::ui::CreateText(panel, "AreaTypeText", Placement::Anchored({0.5f, 1}, {250, -30}, {480, 90}), "", 60);
    // The lambda refers to the component itself, not to a local of this function, so it stays
    // usable after the return for as long as the component lives.
    Tab(
        panel, "TierTab", -360, "Tier", [&screen] { screen.LoadWeeklyAreaLeaderBoard(); }, &screen.scrollTypeButton);
    Tab(
        panel, "WorldTab", 0, "World", [&screen] { screen.LoadWeeklyLeaderboard(); }, &screen.scrollTypeButton);
    Tab(
        panel, "AllTimeTab", 360, "All Time", [&screen] { screen.LoadGlobalLeaderboard(); }, &screen.scrollTypeButton);
    // Comes after the last tab, so the first load finds the captions and all three markers in
    // place.
    canvas.world().EndBuild();
    return screen;
}

LeaderManagerDaily& LeaderboardScreens::BuildDailyBoard(eng::GameObject& canvas) {
    canvas.world().BeginBuild();
    eng::GameObject& panel = Panel(canvas, "DailyLeaderboard");
    auto& screen = panel.AddComponent<LeaderManagerDaily>();
    Frame(screen, panel);
    // The daily board keeps no markers; its two tabs sit at -180 and 180, centred as a pair.
    Tab(
        panel, "TierTab", -180, "Tier", [&screen] { screen.LoadAreaBoard(); }, nullptr);
    Tab(
        panel, "WorldTab", 180, "World", [&screen] { screen.LoadWorldBoard(); }, nullptr);
    canvas.world().EndBuild();
    return screen;
}

void LeaderboardScreens::RegisterDebugActions() {
    // The canvas is made when the action runs, in the world current at that moment, not at
    // registration.
    eng::DebugActions::Register("ShowTrophyBoard", [](const nlohmann::json&) { BuildTrophyBoard(OverlayCanvas()); });
    eng::DebugActions::Register("ShowDailyBoard", [](const nlohmann::json&) { BuildDailyBoard(OverlayCanvas()); });
}

}  // namespace golf
