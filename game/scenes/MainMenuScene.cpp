/*
 * Builds the main menu on one canvas, with the UI component as the hub the parts share. Build runs
 * in a fixed order: sounds, tab bar, navigation graph, top bar, panels, then windows and popups,
 * because later steps read what earlier ones stored in UI or returned. The table in Tabs() drives
 * both the tab buttons and the panels, so one index means the same tab in both lists. Presses go
 * from the buttons through small lambdas to methods of UI, MainMenu or the scene loader.
 */
#include "game/scenes/MainMenuScene.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlBuilder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/KitBuilder.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "engine/ui/kit/SceneLoader.h"
#include "game/economy/AvatarSelector.h"
#include "game/economy/EconomyScreens.h"
#include "game/economy/MainMenu.h"
#include "game/economy/TextContainScript.h"
#include "game/map/MatchOffers.h"
#include "game/play/course/CourseRegistry.h"
#include "game/profile/GolfInfo.h"
#include "game/scenes/MainMenuSceneParts.h"
#include "game/ui/AudioSource.h"
#include "game/ui/ClickSoundButton.h"
#include "game/ui/GenerateClouds.h"
#include "game/ui/MenuMusic.h"
#include "game/ui/UI.h"

namespace golf {

using eng::ui::Placement;

namespace menu_scene {

// The strings are taken by value and moved on, so a caller's temporary is not copied again. The
// options panel uses this helper too.
eng::ui::Text& Label(eng::GameObject& parent, std::string name, Placement p, std::string text, float fontSize) {
    return eng::ui::CreateText(parent, std::move(name), p, std::move(text), fontSize);
}

// The object is called name + "Title", so the tab "PlayPanel" gets "PlayPanelTitle"; it hangs 20
// below the panel's top edge.
eng::ui::Text& Title(eng::GameObject& panel, const std::string& name, std::string text) {
    return Label(panel, name + "Title", Placement::Anchored({0.5f, 1}, {0, -20}, {900, 100}), std::move(text), 64);
}

}  // namespace menu_scene

namespace {

using menu_scene::Label;
using menu_scene::Title;

// Bar heights are used twice, for the bars themselves and for the panel area between them, so
// changing one here keeps the three in step.
constexpr float kTopBar = 130;
constexpr float kBottomBar = 150;
constexpr eng::Vector4 kSky{0.45f, 0.72f, 0.95f, 1};
constexpr eng::Vector4 kBar{0.1f, 0.2f, 0.4f, 0.85f};
constexpr eng::Vector4 kCashColour{1, 0.8f, 0.2f, 1};
constexpr eng::Vector4 kGoldColour{1, 0.6f, 0.1f, 1};

struct Tab {
    const char* panel;
    const char* button;  // null: reached by another control
    const char* title;   // null: the hosted screen has its own
};

// Indices are the tab bar's: 0 shop, 2 the default, 3 friends and gifts, 5 options.
const std::vector<Tab>& Tabs() {
    // Order is a contract: UI::kDefaultTab, kFriendsTab and kOptionsPanel index the panels built
    // from this table, and each tab button passes its row's index. Inserting or moving a row
    // shifts them all.
    static const std::vector<Tab> tabs{
        {"ShopTabPanel", "Shop", nullptr},
        {"ProfilePanel", "Profile", "Profile"},
        {"PlayPanel", "Play", "Play"},
        {"FriendsPanel", "Friends", "Friends"},
        {"LeaderboardPanel", "Leaders", "Leaderboards"},
        {"OptionsPanel", nullptr, "Settings"},
        {"DailyPanel", "Daily", nullptr},
        {"FreeTabPanel", "Free", nullptr},
    };
    return tabs;
}

// GenerateClouds gets a factory function, not a finished cloud. The lambda captures nothing, so it
// stays valid after this function has returned.
void Clouds(eng::GameObject& background) {
    auto& sky = eng::ui::CreateElement(background, "Clouds", Placement::Stretch());
    auto cloud = [](eng::World& w) -> eng::GameObject& {
        eng::GameObject& c = w.CreateObject("Cloud");
        // The root gets the same 260 by 110 as its picture, so code that measures the cloud by its
        // root sees the real size.
        c.AddComponent<eng::ui::RectTransform>().sizeDelta = {260, 110};
        eng::ui::CreateImage(c, "Puff", Placement::At({0, 0}, {260, 110}), "circle", {1, 1, 1, 0.85f});
        return c;
    };
    sky.AddComponentWith<GenerateClouds>([&](GenerateClouds& g) { g.clouds = {cloud}; });
}

// One counter of the top bar: an icon, the stored balance with the change just made under it, and a "+" that
// opens the shop at its offers.
eng::ui::Button& Counter(eng::GameObject& bar, const char* name, float x, eng::Vector4 colour, const char* icon,
                         eng::ui::Text*& value, eng::ui::Text*& delta) {
    // The two texts go back through the reference parameters and the "+" button as the result; the
    // caller wires all three. Child names are built from name, so "Cash" gives "CashText",
    // "CashDelta" and "AddCash".
    auto& box =
        eng::ui::CreateImage(bar, name, Placement::Anchored({1, 0.5f}, {x, 0}, {340, 90}), "rounded", {0, 0, 0, 0.35f});
    eng::ui::CreateImage(box.gameObject(), std::string(name) + "Icon",
                         Placement::Anchored({0, 0.5f}, {10, 0}, {70, 70}), icon, colour);
    value = &Label(box.gameObject(), std::string(name) + "Text", Placement::Anchored({0, 0.5f}, {90, 0}, {170, 80}), "",
                   44);
    value->alignment = eng::ui::TextAnchor::MiddleLeft;
    delta = &Label(box.gameObject(), std::string(name) + "Delta", Placement::Anchored({0.5f, 0}, {0, -22}, {240, 40}),
                   "", 30);
    delta->color = colour;
    return eng::ui::CreateButton(box.gameObject(), std::string("Add") + name,
                                 Placement::Anchored({1, 0.5f}, {-10, 0}, {70, 70}), "+");
}

// References to objects the scene owns, not copies: the hosted screens are given the avatar
// picture, and the name editor the text, so both can change what the bar shows.
struct TopBarParts {
    eng::ui::Text& playerName;
    eng::ui::Image& playerAvatar;
};

TopBarParts TopBar(eng::GameObject& canvas, UI& ui) {
    // Anchored across the full width with its pivot on the top edge, so the bar keeps its height
    // of 130 and follows the canvas width.
    auto& bar = eng::ui::CreateImage(canvas, "TopBar", {{0, 1}, {1, 1}, {0, 0}, {0, kTopBar}, {0.5f, 1}}, "", kBar);
    eng::GameObject& top = bar.gameObject();
    auto& avatar = eng::ui::CreateImage(top, "Avatar", Placement::Anchored({0, 0.5f}, {20, 0}, {100, 100}),
                                        AvatarSelector::Picture(GolfInfo::AvatarNum()));
    auto& name =
        Label(top, "PlayerName", Placement::Anchored({0, 0.5f}, {140, 0}, {460, 90}), GolfInfo::UserName(), 48);
    name.alignment = eng::ui::TextAnchor::MiddleLeft;
    // The economy's counter bar: purchases, rewards and the exchange show their change on it.
    eng::ui::Text *cash = nullptr, *cashDelta = nullptr, *gold = nullptr, *goldDelta = nullptr;
    // The counters sit 370 apart and are 340 wide, which leaves 30 between them. These calls also
    // fill the four text pointers, so they must come before TextContainScript is given them.
    ui.AddCoins = &Counter(top, "Cash", -620, kCashColour, "circle", cash, cashDelta);
    ui.AddGems = &Counter(top, "Gold", -250, kGoldColour, "star", gold, goldDelta);
    top.AddComponentWith<TextContainScript>([&](TextContainScript& counters) {
        counters.coinText = cash;
        counters.coinDeltaText = cashDelta;
        counters.goldText = gold;
        counters.goldDeltaText = goldDelta;
    });
    ui.AddCoins->onClick.AddListener([&ui] { ui.SelectShopItemMoneyCoins(); });
    ui.AddGems->onClick.AddListener([&ui] { ui.SelectShopItemMoneyGems(); });
    eng::ui::CreateButton(top, "SettingsButton", Placement::Anchored({1, 0.5f}, {-30, 0}, {170, 90}), "Settings",
                          [&ui] { ui.ShowHideOptionsPanel(); })
        .gameObject()
        .AddComponent<ClickSoundButton>();
    return {name, avatar};
}

// The menu's own controller: the trophy balance and two rewarded videos, one for cash and one that doubles the
// next match's prize. It sits on the canvas, enabled once a visit (which sets the prize back to single), not on
// the panel a tab reopens (which would throw away a video just watched).
void MenuRewards(eng::GameObject& canvas, eng::GameObject& panel, UI& ui) {
    auto& menu = canvas.AddComponent<MainMenu>();
    // Copied here once, so the navigation graph must already exist when this runs; Build creates
    // it before the panels.
    menu.menuGraph = ui.menuGraph;
    // Both stay idle until a video is ready.
    auto video = [&](const char* name, float x, const char* label, std::function<void()> press) {
        auto& button = eng::ui::CreateButton(panel, name, Placement::At({x, 200}, {460, 110}), label, std::move(press));
        // Set here because a new button would otherwise accept a press before MainMenu has had a
        // chance to decide.
        button.SetInteractable(false);
        button.gameObject().AddComponent<ClickSoundButton>();
        return &button;
    };
    menu.multiplierButton = video("MultiplierButton", -620, "x2 Prize Video", [&menu] { menu.MultiplierButton(); });
    // Depends on the button builder naming its caption child "Label"; Find's result is used
    // unchecked, so renaming that child breaks the scene at build time.
    menu.multiplierText = menu.multiplierButton->transform().Find("Label")->gameObject().GetComponent<eng::ui::Text>();
    menu.rewardButton = video("MenuCashVideoButton", 620, "Watch for 500 Cash", [&menu] { menu.RewardCoinButton(); });
    eng::ui::CreateText(panel, "TrophiesCaption", Placement::At({620, 310}, {260, 80}), "Trophies", 40);
    menu.crownText = &eng::ui::CreateText(panel, "TrophiesCount", Placement::At({820, 310}, {160, 80}), "", 48);
}

// The map, and a row of match offers per mode (one per match tier) charging their entry fee.
void PlayPanel(eng::GameObject& panel) {
    eng::ui::CreateButton(panel, "LevelsButton", Placement::At({0, 200}, {460, 110}), "Levels",
                          [] { eng::ui::SceneLoader::Load("MapScene"); })
        .gameObject()
        .AddComponent<ClickSoundButton>();
    auto& offers =
        eng::ui::CreateImage(panel, "MatchOffers", Placement::At({0, -130}, {1900, 480}), "rounded", {0, 0, 0, 0.3f});
    Title(offers.gameObject(), "MatchOffers", "Match Offers");
    std::string error;
    const std::optional<MultiplayerControl> tiers = MatchOffers::LoadTiers(FindContentDir(), error);
    // A failed load costs only the offers: the titled plate stays empty, the error is logged, and
    // the levels button and the rest of the menu are still built.
    if (!tiers) return eng::Log::Error("Match offers: " + error);
    // The rows sit under the title.
    MatchOffers::Build(eng::ui::CreateElement(offers.gameObject(), "OfferRows", Placement::At({0, -45}, {1900, 400})),
                       *tiers, nullptr);
}

void Panels(eng::GameObject& canvas, eng::GameObject& area, UI& ui, const TopBarParts& top) {
    // The whole list is filled before any content is added, since the builders below pick their
    // panel out of ui.Panels by index.
    for (const Tab& tab : Tabs()) {
        auto& image = eng::ui::CreateImage(area, tab.panel, Placement::Stretch(20), "panel", {1, 1, 1, 0.25f});
        eng::GameObject& panel = image.gameObject();
        if (tab.title) Title(panel, tab.panel, tab.title);
        // Panels start hidden, the default one included; showing one is left to UI.
        panel.SetActive(false);
        ui.Panels.push_back(&panel);
    }
    menu_scene::BuildHostedScreens(ui, top.playerAvatar);
    PlayPanel(*ui.Panels[UI::kDefaultTab]);
    MenuRewards(canvas, *ui.Panels[UI::kDefaultTab], ui);
    menu_scene::BuildFriendsPanel(*ui.Panels[UI::kFriendsTab], ui, top.playerName.text);
    menu_scene::BuildOptionsPanel(*ui.Panels[UI::kOptionsPanel], ui);
}

void BottomMenu(eng::GameObject& canvas, UI& ui) {
    auto& bar =
        eng::ui::CreateImage(canvas, "BottomMenu", {{0, 0}, {1, 0}, {0, 0}, {0, kBottomBar}, {0.5f, 0}}, "", kBar);
    ui.BottomMenu = &bar.gameObject();
    const auto& tabs = Tabs();
    int shown = 0;
    // Counts the rows that have a button: 7 of the 8, as options has none, so each tab takes 1/7
    // of the bar's width.
    for (const Tab& tab : tabs) shown += tab.button != nullptr;
    const float share = 1.0f / float(shown);
    int slot = 0;
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i].button) {
            // The null keeps bottom_btn in step with Panels. Without it the buttons after options
            // would sit one index too low; code that walks this list has to expect a null.
            ui.bottom_btn.push_back(nullptr);
            continue;
        }
        // slot counts buttons while i counts rows. "Daily" is row 6 but slot 5, so it starts at
        // 5/7 of the width and leaves no hole where options would be.
        const float left = share * float(slot++);
        // The negative size shrinks the button inside its share, by 16 in width and 20 in height,
        // which makes the gaps between tabs.
        Placement p{{left, 0}, {left + share, 1}, {0, 0}, {-16, -20}};
        // A copy for this round of the loop, captured by value; the press must send the row index,
        // not the slot.
        const int index = int(i);
        auto& button = eng::ui::CreateButton(bar.gameObject(), std::string(tabs[i].button) + "Tab", p, tabs[i].button,
                                             [&ui, index] { ui.animBottom_Button(index); });
        button.gameObject().AddComponent<eng::Animator>();
        ui.bottom_btn.push_back(&button);
    }
}

void Sounds(eng::GameObject& canvas, UI& ui) {
    eng::audio::SoundPlayer::Register("UI", {"Click"});
    ui.click = "Click";
    // The effects source gets an object of its own in the world and is not a child of the canvas.
    ui.audioEffects = &canvas.world().CreateObject("AudioEffects").AddComponent<AudioSource>();
    ui.Music = &MenuMusic::Create(canvas.world());
}

}  // namespace

void MainMenuScene::Build(eng::World& world) {
    // Installed only when the world has none yet, so a second one never competes for the same
    // input.
    if (!world.Service<eng::ui::EventSystem>()) eng::ui::EventSystem::Install(world);
    eng::GameObject& canvas = eng::ui::CreateCanvas(world, "MenuCanvas");
    UI& ui = canvas.AddComponent<UI>();
    auto& background = eng::ui::CreateImage(canvas, "Background", Placement::Stretch(), "", kSky);
    Clouds(background.gameObject());
    Sounds(canvas, ui);

    // Shifted up by (150 - 130) / 2 = 10 and 280 less in height, the area ends exactly at the
    // bars: 150 free below and 130 above.
    auto& area = eng::ui::CreateElement(
        canvas, "PanelArea", {{0, 0}, {1, 1}, {0, (kBottomBar - kTopBar) / 2}, {0, -(kTopBar + kBottomBar)}});
    BottomMenu(canvas, ui);
    // The nodes the hosted screens move between. The kit's back key closes the newest popup on screen; after
    // that the tab bar has it.
    ui.menuGraph = &eng::ui::CreateNavigation(canvas, "MenuGraph", {});
    // Answers true whatever Back() did, so the graph is told each time that the key has been dealt
    // with.
    ui.menuGraph->onBack = [&ui] {
        ui.Back();
        return true;
    };
    // Must precede Panels, which passes the avatar and the name on, and the name popup, which
    // needs the text.
    TopBarParts top = TopBar(canvas, ui);
    Panels(canvas, area, ui, top);
    menu_scene::BuildStatsWindow(canvas, ui);
    BuildEconomyPopups(canvas);
    menu_scene::BuildEditNamePopup(canvas, top.playerName);
}

// Has to run before the loading screen moves on: Loading::NextScene picks this scene only if it is
// registered, and otherwise goes to the map.
void MainMenuScene::Register() { eng::World::RegisterScene(Name, Build); }

}  // namespace golf
