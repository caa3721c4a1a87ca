/*
 * Builds the scrolling level map and the panel that starts a level. Register files the builder
 * under the scene's name; Build then lays out one page per map from the level catalogue, adds the
 * level panel as a node of a navigation graph, and finally creates the object that carries the
 * progress components. Catalogue and looks are cached for the whole process, so the pages and
 * those components share one catalogue. Buttons and path dots agree on positions because both
 * compute them with ButtonSpot. MapCanvasGUI is the hub: Build hands it the panel's texts and
 * pictures, and the buttons call back into it.
 */
#include "game/scenes/MapScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/DebugActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ControlBuilder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/KitBuilder.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "engine/ui/kit/View.h"
#include "game/map/LevelMapsUI.h"
#include "game/map/MapCanvasGUI.h"
#include "game/map/MapLevelUI.h"
#include "game/map/MapLook.h"
#include "game/map/MapScroller.h"
#include "game/map/PrefToMap.h"
#include "game/play/ball/BallFactory.h"
#include "game/play/course/CourseRegistry.h"
#include "game/play/course/EffectCatalogue.h"
#include "game/profile/GolfInfo.h"
#include "game/profile/LevelCatalogue.h"
#include "game/profile/LevelParSettings.h"
#include "game/ui/MenuMusic.h"

namespace golf {

using eng::ui::Placement;

namespace {

// Page coordinates run from 0 at the bottom to this height at the top, so the title and the upper
// scenery are placed by subtracting from it.
constexpr float kPageHeight = 1080;
// The path's clearance and the height of the star row are derived from this size, so changing it
// moves both.
constexpr eng::Vector2 kButtonSize{150, 150};
constexpr const char* kLockedSprite = "outline";  // an empty slot
constexpr const char* kOpenSprite = "button";
constexpr eng::Vector4 kStarGold{1.0f, 0.84f, 0.2f, 1};
constexpr eng::Vector4 kStarSlot{0, 0, 0, 0.35f};
constexpr eng::Vector4 kLockedFill{0, 0, 0, 0.3f};

// Read once per process: the scene is built again on every visit.
const LevelCatalogue* Catalogue() {
    // A failed load is cached as well: the error is logged once, and later visits get null again
    // without another read.
    static const std::optional<LevelCatalogue> catalogue = [] {
        LevelCatalogueLoad load = LevelCatalogue::Load(FindContentDir());
        if (!load.catalogue) eng::Log::Error("MapScene: " + load.error);
        return load.catalogue;
    }();
    // The pointer aims into the static, so components may keep it after the scene that received it
    // is gone.
    return catalogue ? &*catalogue : nullptr;
}

// Distinct world names in the order they first appear in the catalogue. A world with several maps
// is listed once.
std::vector<std::string> Worlds(const LevelCatalogue& catalogue) {
    std::vector<std::string> worlds;
    for (const LevelEntry& e : catalogue.levels())
        if (std::find(worlds.begin(), worlds.end(), e.world) == worlds.end()) worlds.push_back(e.world);
    return worlds;
}

// A broken looks file still leaves a playable map, in plain grey.
const WorldLook& LookOf(const LevelCatalogue& catalogue, const std::string& world) {
    // Only the first call's catalogue decides which worlds are loaded; later arguments are not
    // looked at. That holds up because Catalogue() hands out the same object for the life of the
    // process.
    static const std::optional<MapLook> looks = [&] {
        std::string error;
        std::optional<MapLook> loaded = MapLook::Load(FindContentDir(), Worlds(catalogue), error);
        if (!loaded) eng::Log::Error("MapScene: " + error);
        return loaded;
    }();
    static const WorldLook plain{{0.5f, 0.5f, 0.5f, 1}, {0.8f, 0.8f, 0.8f, 1}, "circle", {0.4f, 0.4f, 0.4f, 1}};
    // Both a failed load and a world without a look end at `plain`. Either way the result refers
    // to static storage, so callers may hold the reference.
    const WorldLook* look = looks ? looks->Find(world) : nullptr;
    return look ? *look : plain;
}

// A point of the page, from its bottom-left corner, with the element centred on it.
Placement OnPage(eng::Vector2 at, eng::Vector2 size) { return {{0, 0}, {0, 0}, at, size, {0.5f, 0.5f}}; }

// A page is as wide as the screen shows, so each map fills it whatever the screen's shape.
struct PageShape {
    // In page units, taken from the canvas when the scene is built. The hole count sets how
    // tightly ButtonSpot packs the buttons.
    float width;
    int holes;
};

// Where hole `hole` (0..7) of page `page` sits: left to right along a wave that differs from page to page.
eng::Vector2 ButtonSpot(const PageShape& shape, int page, int hole) {
    // The 340 leaves 170 free at each side. On a 1920 wide page with 8 holes the step is 1580 / 7
    // = 225.7, so hole 0 sits at x = 170 and hole 7 at 1750. The max keeps a one-hole map from
    // dividing by zero. Heights stay between 300 and 700.
    const float step = (shape.width - 340) / float(std::max(shape.holes - 1, 1));
    return {170 + step * float(hole), 500 + 200 * std::sin(0.95f * float(hole) + 1.3f * float(page))};
}

eng::ui::Image& Decoration(eng::GameObject& parent, std::string name, const Placement& p, std::string sprite,
                           eng::Vector4 colour) {
    // The name and sprite are moved on, so the caller's arguments are spent here. The returned
    // image lets LevelButton hang a gold star inside its slot.
    eng::ui::Image& image = eng::ui::CreateImage(parent, std::move(name), p, std::move(sprite), colour);
    image.raycastTarget = false;  // drags start on the page behind it
    return image;
}

// Dots from button edge to button edge, so none lies on a button.
void Path(eng::GameObject& page, const WorldLook& look, const PageShape& shape, int pageIndex) {
    constexpr float kSpacing = 44;
    // 93 units from a button's centre, against the 75 from its centre to the middle of a side.
    constexpr float kClear = kButtonSize.x * 0.62f;
    for (int hole = 0; hole + 1 < shape.holes; ++hole) {
        const eng::Vector2 from = ButtonSpot(shape, pageIndex, hole), to = ButtonSpot(shape, pageIndex, hole + 1);
        const float length = glm::length(to - from);
        // On page 0 at width 1920, holes 0 and 1 are about 278 apart; less 186 for the two
        // clearances, 92 remains and gives 2 dots. When the buttons stand too close the count is
        // held at 1, and that single dot falls exactly halfway.
        const int dots = std::max(int((length - 2 * kClear) / kSpacing), 1);
        for (int d = 0; d < dots; ++d) {
            // Each dot sits in the middle of its equal share of the gap, so the spacing is even
            // and no dot touches the gap's ends. With 2 dots over 92 units they lie about 116 and
            // 162 from the first centre.
            const float along = kClear + (length - 2 * kClear) * (float(d) + 0.5f) / float(dots);
            Decoration(page, "PathDot", OnPage(from + (to - from) * (along / length), {30, 30}), "dot", look.path);
        }
    }
}

// Scenery along the top and bottom edges, clear of the buttons' wave.
void Scenery(eng::GameObject& page, const WorldLook& look, const PageShape& shape, int pageIndex) {
    constexpr int kPieces = 7;
    for (int i = 0; i < kPieces; ++i) {
        // Pieces alternate between the edges, and those on the bottom edge are shifted half a slot
        // to the right. On page 0 at width 1920 a slot is 240 wide, so piece 1 stands at 120 + 1.5
        // * 240 = 480. The parity includes the page index, so neighbouring pages swap edges.
        const float x = 120 + (shape.width - 240) * (float(i) + 0.5f * float((pageIndex + i) % 2)) / float(kPieces);
        const bool top = (i + pageIndex) % 2 == 0;
        if (top && i == 0) continue;  // the page's title is there
        // Sizes cycle through 80, 110 and 140 by a fixed formula, so a page looks the same on each
        // visit. Piece 1 of page 0 gets 7 % 3 = 1 and is 110 wide.
        const float size = 80 + 30 * float((i * 7 + pageIndex * 3) % 3);
        // Half the size is added or taken off so that the outer margin, 60 at the top and 30 at
        // the bottom, is the same for big and small pieces.
        const float y = top ? kPageHeight - 60 - size / 2 : 30 + size / 2;
        eng::Vector4 colour = look.sceneryColor;
        colour.w = 0.85f;
        Decoration(page, "Scenery", OnPage({x, y}, {size, size}), look.scenerySprite, colour);
    }
}

// Builds one level's slot, button and stars as siblings on the page, and gives the button a
// MapLevelUI that holds what a press needs. The level number names the objects and must be unique
// across the whole catalogue, while `pageIndex` counts pages from 0.
MapLevelUI& LevelButton(eng::GameObject& page, const LevelEntry& level, int pageIndex, eng::Vector2 at) {
    const std::string name = "MapLevel" + std::to_string(level.number);
    // Seen through a locked button's outline; an open button covers it.
    Decoration(page, name + "Slot", OnPage(at, kButtonSize), "rounded", kLockedFill);
    eng::ui::Button& button = eng::ui::CreateButton(page, name, OnPage(at, kButtonSize), std::to_string(level.number));
    eng::GameObject& object = button.gameObject();
    // The caption is found by its child name, so this depends on CreateButton calling it "Label".
    if (auto* label = object.transform().Find("Label")->gameObject().GetComponent<eng::ui::Text>())
        label->fontSize = 56;
    auto* image = object.GetComponent<eng::ui::Image>();
    // The button starts in its locked look. `lockSprite` below receives the picture of the open
    // look, in spite of its name.
    image->sprite = kLockedSprite;
    MapLevelUI& ui = object.AddComponentWith<MapLevelUI>([&](MapLevelUI& m) {
        m.buttonImage = image;
        m.lockSprite = kOpenSprite;
        m.mapInt = pageIndex;
        m.levelNumber = level.number;
        m.Sender = level.name;
    });
    // Three slots 52 apart, centred 109 above the button's centre. The button reaches 75 up and a
    // star 24 down from its own centre, which leaves a gap of 10 between them.
    for (int s = 0; s < 3; ++s) {
        const Placement slot = OnPage(at + eng::Vector2{float(s - 1) * 52, kButtonSize.y / 2 + 34}, {48, 48});
        eng::ui::Image& back = Decoration(page, name + "StarSlot" + std::to_string(s + 1), slot, "star", kStarSlot);
        // The gold star is a child that covers its dark slot, and only the gold one goes into
        // `stars`. Hiding an entry therefore uncovers the empty slot instead of leaving a hole in
        // the row.
        ui.stars.push_back(&Decoration(back.gameObject(), name + "Star" + std::to_string(s + 1), Placement::Stretch(),
                                       "star", kStarGold)
                                .gameObject());
    }
    // The reference stays valid because the component sits on the same object as the button that
    // calls it.
    button.onClick.AddListener([&ui] { ui.ButtonPressed(); });
    return ui;
}

// One page per map: its background, title, path, scenery and eight level buttons.
void Pages(eng::GameObject& content, const LevelCatalogue& catalogue, float pageWidth) {
    const PageShape shape{pageWidth, catalogue.holesPerMap()};
    eng::GameObject* page = nullptr;
    int pageIndex = -1;
    for (const LevelEntry& level : catalogue.levels()) {
        // A page begins at each hole 1, so the catalogue must keep a map's levels together and in
        // order. The null check gives the first level a page even if its hole number is not 1.
        if (!page || level.hole == 1) {
            ++pageIndex;
            const WorldLook& look = LookOf(catalogue, level.world);
            page = &eng::ui::CreateImage(content, "MapPage" + std::to_string(pageIndex),
                                         Placement::At({0, 0}, {shape.width, kPageHeight}), "", look.background)
                        .gameObject();
            // Scenery and path go in before the buttons, so that the buttons, added later, are
            // drawn over them.
            Scenery(*page, look, shape, pageIndex);
            Path(*page, look, shape, pageIndex);
            auto& title = eng::ui::CreateText(*page, "MapTitle" + std::to_string(pageIndex),
                                              OnPage({260, kPageHeight - 60}, {460, 90}),
                                              level.world + " " + std::to_string(level.map), 52);
            title.alignment = eng::ui::TextAnchor::MiddleLeft;
        }
        // Catalogue holes count from 1, ButtonSpot from 0.
        LevelButton(*page, level, pageIndex, ButtonSpot(shape, pageIndex, level.hole - 1));
    }
}

// Shared by the panel's Back button and the back key, so that both leave the GUI and the graph in
// the same state.
void ClosePanel(MapCanvasGUI& gui, eng::ui::NavigationGraph& graph) {
    gui.BackToMap();
    graph.GoToNodeByName("MapNode");
}

// The level panel: the number, the player's ball and cup effect, play and back.
void LoadPanel(eng::ui::View& node, MapCanvasGUI& gui, eng::ui::NavigationGraph& graph) {
    eng::GameObject& root = node.gameObject();
    eng::ui::CreateImage(root, "LoadPanelShade", Placement::Stretch(), "", {0, 0, 0, 0.55f});
    eng::ui::CreateImage(root, "LoadPanelBacking", Placement::At({0, 0}, {960, 680}), "rounded",
                         {0.1f, 0.12f, 0.26f, 1});
    eng::GameObject& panel =
        eng::ui::CreateImage(root, "LoadPanelBox", Placement::At({0, 0}, {980, 700}), "panel").gameObject();
    eng::ui::CreateText(panel, "LoadPanelTitle", Placement::Anchored({0.5f, 1}, {-70, -50}, {300, 110}), "Level", 72);
    gui.levelText =
        &eng::ui::CreateText(panel, "LoadPanelLevel", Placement::Anchored({0.5f, 1}, {130, -50}, {200, 110}), "", 80);
    // Built in skin order, so an index into `ballImages` is the skin number. All start hidden, and
    // the one to show has to be switched on.
    for (int skin = 0; skin < BallFactory::kSkinCount; ++skin) {
        // The skin's picture inside a round ball.
        auto& ball = eng::ui::CreateImage(panel, "LoadPanelBall" + std::to_string(skin),
                                          Placement::At({-200, 20}, {200, 200}), "circle");
        eng::ui::CreateImage(ball.gameObject(), "LoadPanelBallSkin", Placement::At({0, 0}, {140, 140}),
                             "BallSkin" + std::to_string(skin));
        ball.gameObject().SetActive(false);
        gui.ballImages.push_back(&ball);
    }
    // The same scheme as the balls: `holeImages` follows the order of the default effects, so an
    // effect's index there also finds its ring.
    const std::vector<EffectData>& effects = DefaultHoleEffects();
    for (size_t e = 0; e < effects.size(); ++e) {
        auto& effect = eng::ui::CreateImage(panel, "LoadPanelEffect" + std::to_string(e),
                                            Placement::At({200, 20}, {200, 200}), "ring", effects[e].color);
        effect.gameObject().SetActive(false);
        gui.holeImages.push_back(&effect);
    }
    eng::ui::CreateButton(panel, "PlayButton", Placement::At({170, -230}, {320, 120}), "Play",
                          [&gui] { gui.PlayLevel(); });
    eng::ui::CreateButton(panel, "BackButton", Placement::At({-200, -230}, {320, 120}), "Back",
                          [&gui, &graph] { ClosePanel(gui, graph); });
}

void RegisterMarker() {
    // The controller registry outlives a scene, so a second call to Register finds the marker's
    // controller there and leaves it alone.
    if (eng::AnimatorController::Find(LevelMapsUI::MarkerController)) return;
    auto jelly = std::make_shared<eng::AnimatorController>(LevelMapsUI::MarkerController);
    jelly->AddState("Idle", 1.2f);
    eng::AnimatorController::Register(jelly);
}

// Runs a parameterless method on the first T in the current world. The components exist only while
// the map is open, so in another scene the action just logs a warning.
template <class T>
void CallOnMap(void (T::*operation)()) {
    if (T* component = eng::World::Current().FindObjectOfType<T>())
        (component->*operation)();
    else
        eng::Log::Warning("MapScene: open the map first");
}

}  // namespace

void MapScene::Build(eng::World& world) {
    // A world needs one event system; it is installed only if the world has none yet.
    if (!world.Service<eng::ui::EventSystem>()) eng::ui::EventSystem::Install(world);
    const LevelCatalogue* catalogue = Catalogue();

    eng::GameObject& canvas = eng::ui::CreateCanvas(world, MapCanvasGUI::ObjectName);
    MapCanvasGUI& gui = canvas.AddComponent<MapCanvasGUI>();
    eng::ui::ScrollRect& scroll =
        eng::ui::CreateScrollView(canvas, "MapScroll", Placement::Stretch(), eng::ui::LayoutGroup::Kind::Horizontal);
    scroll.GetComponent<eng::ui::Image>()->color = {0, 0, 0, 1};
    int pages = 0;
    if (catalogue) {
        // Pages are sized once, here. A canvas that reports no width yet falls back to 1920,
        // because a zero width would give ButtonSpot a negative step.
        const float screenWidth = canvas.GetComponent<eng::ui::Canvas>()->size().x;
        Pages(scroll.content->gameObject(), *catalogue, screenWidth > 0 ? screenWidth : 1920);
        // Division rounded up, so a part-filled last map still counts: 20 levels with 8 holes per
        // map give 27 / 8 = 3 pages. It matches what Pages builds as long as each map but the last
        // is full.
        pages = int(catalogue->levels().size() + catalogue->holesPerMap() - 1) / catalogue->holesPerMap();
    } else {
        eng::ui::CreateText(canvas, "MapError", Placement::Stretch(), "The level map could not be read.", 48);
    }
    scroll.gameObject().AddComponentWith<MapScroller>([&](MapScroller& s) {
        s.scroll = &scroll;
        // Without a catalogue there are no pages, yet the scroller is still told of one, so its
        // count is never zero.
        s.pageCount = std::max(pages, 1);
        s.startPage = GolfInfo::MapPage();
    });

    // Created after the scroll view, so the panel lies over the map. The graph must exist before
    // LoadPanel, which builds inside one of its nodes.
    auto& graph = eng::ui::CreateNavigation(canvas, "MapGraph", {"MapNode", MapCanvasGUI::PanelNode}, "MapNode");
    gui.mapGraph = &graph;
    LoadPanel(*graph.Node(MapCanvasGUI::PanelNode), gui, graph);
    // Back closes the level panel as its button does; from the map itself it leaves for the menu.
    graph.onBack = [&gui, &graph] {
        if (graph.IsActive(MapCanvasGUI::PanelNode))
            ClosePanel(gui, graph);
        else
            gui.BackToMenu();
        return true;
    };
    // On the map's own node, so the level panel hides it.
    eng::ui::CreateButton(graph.Node("MapNode")->gameObject(), "MenuButton",
                          Placement::Anchored({1, 1}, {-30, -30}, {240, 100}), "Menu", [&gui] { gui.BackToMenu(); });
    // Added after the graph so that it appears above both the map and the level panel.
    eng::ui::CreatePopup(canvas, eng::ui::PopupDesc("Popup1").Labels({"", ""}).Button("OK"));

    MenuMusic::Create(world);

    // Made once the level buttons are in place. `catalogue` is null here if the load failed, so
    // both components that receive it have to cope with that.
    eng::GameObject& progress = world.CreateObject("LevelMapsUI");
    progress.AddComponent<LevelMapsUI>();
    progress.AddComponentWith<PrefToMap>([&](PrefToMap& p) { p.catalogue = catalogue; });
    progress.AddComponentWith<LevelParSettings>([&](LevelParSettings& p) { p.catalogue = catalogue; });
}

void MapScene::Register() {
    RegisterMarker();
    eng::World::RegisterScene(Name, Build);
    // The JSON arguments are ignored by both actions; they work on whichever map is open at that
    // moment.
    eng::DebugActions::Register("UpdateScore", [](const nlohmann::json&) { CallOnMap(&PrefToMap::UpdateScore); });
    eng::DebugActions::Register("SetParTable",
                                [](const nlohmann::json&) { CallOnMap(&LevelParSettings::SetParTable); });
}

}  // namespace golf
