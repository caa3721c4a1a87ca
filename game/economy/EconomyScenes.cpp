#include "game/economy/EconomyScenes.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/kit/KitBuilder.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Popups.h"
#include "engine/ui/kit/View.h"
#include "game/economy/AdControl.h"
#include "game/economy/AvatarSelector.h"
#include "game/economy/EconomyScreens.h"
#include "game/economy/LevelProgressController.h"
#include "game/economy/Purchaser.h"
#include "game/profile/GolfInfo.h"

namespace golf {
namespace {

namespace ui = eng::ui;

// The persistent parts once per process (staying on the screen once consent is settled), then the screen's canvas
// with its popups and counters.
eng::GameObject& Screen(eng::World& world) {
    if (!AdControl::Instance) BuildFirstSceneParts(world).nextScene.clear();
    auto& canvas = ui::CreateCanvas(world, "EconomyCanvas");
    ui::CreateImage(canvas, "Backdrop", ui::Placement::Stretch(), "", {0.3f, 0.55f, 0.85f, 1});
    BuildCounterBar(canvas);
    return canvas;
}

void AddPopups(eng::GameObject& canvas) {
    auto& top = ui::CreateCanvas(canvas.world(), "EconomyPopups", 10);
    BuildEconomyPopups(top);
}

void LevelUpScene(eng::World& world) {
    auto& canvas = Screen(world);
    auto& host = ui::CreateElement(canvas, "ProfileHost", ui::Placement::Stretch(120));
    LevelProgressController& profile = BuildProfile(host);
    AddPopups(canvas);
    // Offline there is no level-up: the popup shows what the next one will say, through the check's own rule.
    LevelCheck::Texts t = profile.TextsFor(GolfInfo::XLevel());
    if (ui::Popup* popup = ui::Popups::Get(LevelCheck::PopUpName)) {
        popup->SetLabels({t.first, t.second, t.third});
        popup->SetImage(0, t.gold ? "gold" : "cash");
        popup->SetImage(1, t.gold ? "cash" : "gold");
        popup->Show();
    }
}

}  // namespace

void RegisterEconomyScenes() {
    if (eng::World::HasScene("EconomyShop")) return;
    eng::World::RegisterScene("EconomyShop", [](eng::World& world) {
        auto& canvas = Screen(world);
        BuildShopPanel(canvas);
        AddPopups(canvas);
    });
    eng::World::RegisterScene("EconomyGolfBag", [](eng::World& world) {
        auto& canvas = Screen(world);
        auto& nav = ui::CreateNavigation(canvas, "Menu", {"BagNode", "ShopNode"}, "BagNode");
        BuildGolfBag(nav.Node("BagNode")->gameObject(), &nav);
        AddPopups(canvas);
    });
    eng::World::RegisterScene("EconomyAvatars", [](eng::World& world) {
        auto& canvas = Screen(world);
        BuildAvatarScreen(canvas);
        AddPopups(canvas);
    });
    eng::World::RegisterScene("EconomyLevelUp", LevelUpScene);
    eng::World::RegisterScene("EconomyFreeStuff", [](eng::World& world) {
        // Opened from a menu node, so its video button sees the ads loaded meanwhile, as in the main menu.
        auto& canvas = Screen(world);
        auto& nav = ui::CreateNavigation(canvas, "Menu", {"MenuNode", "FreeStuff"}, "MenuNode");
        ui::CreateButton(nav.Node("MenuNode")->gameObject(), "OpenFreeStuff", ui::Placement::At({0, 0}, {500, 120}),
                         "Free Stuff", [&nav] { nav.GoTo("FreeStuff"); });
        BuildFreeStuff(nav.Node("FreeStuff")->gameObject(), &nav);
        AddPopups(canvas);
    });
    eng::World::RegisterScene("EconomyDaily", [](eng::World& world) {
        auto& canvas = Screen(world);
        BuildDailyCalendar(canvas, true);
        AddPopups(canvas);
    });
}

}  // namespace golf
