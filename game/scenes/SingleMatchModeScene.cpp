/*
 * Builds the single-player hole in one pass: input and course hooks first, then the level
 * controller, ball, camera rig and canvas, and last the loader that needs the rig. GameController
 * is the hub: the helpers make widgets and store pointers to them in its fields, while buttons,
 * views and the back action call into it through lambdas that hold it by reference. The controller
 * therefore has to exist before the helpers run and stay alive as long as the canvas can call it.
 */
#include "game/scenes/SingleMatchModeScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/kit/KitBuilder.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "engine/ui/kit/View.h"
#include "game/cameras/CameraRig.h"
#include "game/match/boosters/BoosterPanelBuilder.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/ball/BallFactory.h"
#include "game/play/input/CameraRotationInput.h"
#include "game/play/input/PlayRigInputs.h"
#include "game/play/level/GameController.h"
#include "game/play/level/GameStart.h"
#include "game/play/tutorial/TutorialHooks.h"
#include "game/scenes/AimingWidgetBuilder.h"
#include "game/scenes/CameraZoneHooks.h"
#include "game/scenes/SingleMatchModeSceneHud.h"
#include "game/ui/InGameCanvas.h"

namespace golf {

using eng::ui::Placement;

namespace {

eng::ui::Text& Label(eng::GameObject& parent, std::string name, Placement p, std::string text = "") {
    return eng::ui::CreateText(parent, std::move(name), p, std::move(text));
}

// Both end views: a title and a row of retry, a middle button and main menu, over the view's panel (drawn first,
// behind them; the controls stay the view's own children, where the scene's callers look for them). The view
// answers its animator (the stars show across its upper part).
eng::Animator& EndView(eng::GameObject& view, GameController& c, const char* title, const char* middleName,
                       const char* middleLabel, void (GameController::*middle)()) {
    single_match_hud::EndPanel(view);
    Label(view, "Title", Placement::Anchored({0.5f, 1}, {0, -130}, {900, 110}), title);
    // Centres 420 apart with buttons 360 wide leave 60 between neighbours; the row spans -600 to
    // 600, inside the 1400 wide panel.
    const auto row = [](float x) { return Placement::Anchored({0.5f, 0}, {x, 140}, {360, 120}); };
    eng::ui::CreateButton(view, "RetryButton", row(-420), "Retry", [&c] { c.RetryButton(); });
    // The member pointer is copied into the lambda, since the parameter is gone by the time of a
    // click; the controller is held by reference.
    eng::ui::CreateButton(view, middleName, row(0), middleLabel, [&c, middle] { (c.*middle)(); });
    eng::ui::CreateButton(view, "MainMenuButton", row(420), "Menu", [&c] { c.LoadMainMenu(); });
    return view.AddComponent<eng::Animator>();
}

// EndView runs before the rest, so the panel lies under the lines added here. The level, cash and
// XP texts are appended to lists the controller holds, so a second call would add entries rather
// than replace them.
void FinishView(eng::GameObject& finish, GameController& c) {
    c.finishAnimator =
        &EndView(finish, c, "Level Complete", "NextLevelButton", "Next", &GameController::NextLevelButton);
    c.levelNumberText.push_back(&Label(finish, "LevelText", Placement::Anchored({0.5f, 1}, {0, -240}, {500, 80})));
    c.coinsWonText = &single_match_hud::IconLine(finish, "CoinsWonText", -40, "circle");
    c.coinsText.push_back(&single_match_hud::IconLine(finish, "CoinsText", -110, "circle"));
    c.xText.push_back(&single_match_hud::IconLine(finish, "XText", -180, "disc"));

    eng::GameObject& bonus = eng::ui::CreateElement(finish, "ThreeStarBonus", Placement::At({510, 20}, {300, 240}));
    // Inactive from the start, which also hides the reward button made under it; the controller's
    // pointer is the handle for showing it.
    bonus.SetActive(false);
    c.threeStarBonus = &bonus;
    eng::ui::CreateButton(bonus, "GemRewardButton", Placement::Stretch(), "+1 Gold", [&c] { c.GemReward(); });

    c.gemContain = &eng::ui::CreateElement(finish, "GemContain", Placement::At({500, 340}, {280, 80}));
}

// Sets only the animator: this view shows no numbers, and its middle button calls VideoPassButton
// where the finish view's calls NextLevelButton.
void FailView(eng::GameObject& fail, GameController& c) {
    c.failedAnimator = &EndView(fail, c, "Level Failed", "VideoPassButton", "Skip", &GameController::VideoPassButton);
}

void Popups(eng::GameObject& canvas) {
    using eng::ui::PopupDesc;
    eng::ui::CreatePopup(canvas, PopupDesc("OutOfBounds").Labels({""}).Button("OK").Size({800, 300}));
    eng::ui::CreatePopup(
        canvas,
        PopupDesc("BeginningTut").Labels({"How to Play", "Pull back from the ball and let go to shoot."}).Button("OK"));
    eng::ui::CreatePopup(canvas, PopupDesc("Popup1").Labels({"", ""}).Button("OK"));
}

}  // namespace

void SingleMatchModeScene::Build(eng::World& world) {
    if (!world.Service<eng::ui::EventSystem>()) eng::ui::EventSystem::Install(world);
    // Both hooks have to be in place before GameStart loads a course that asks for them.
    TutorialHooks::Install(world);
    CameraZoneHooks::Install(world);

    GameController& controller = world.CreateObject(GameController::ObjectName).AddComponent<GameController>();
    // The ball starts half its normal scale above y = 0. It is made before the rig and the aiming
    // widget, which both take it.
    BallBehaviour& ball = BallFactory::Create(world, {0, BallBehaviour::kNormalScale / 2, 0});
    controller.myBall = &ball;

    PlayRigInputs::Connect(world);
    const CameraRig rig = BuildCameraRig(world, ball.transform());
    controller._camScript = rig.holder;
    world.CreateObject("CameraRotationInput").AddComponent<CameraRotationInput>();

    eng::GameObject& canvas = eng::ui::CreateCanvas(world, "PlayCanvas");
    ShotSelector& aiming = AimingWidgetBuilder::Build(canvas, ball);
    auto& graph =
        eng::ui::CreateNavigation(canvas, "SinglePlayerGraph", {"PlayNode", "FinishNode", "FailNode"}, "PlayNode");
    // Needs both the widget and the graph, so it can't move above either.
    AimingWidgetBuilder::AimOnlyOnPlayNode(aiming, graph);
    controller.singlePlayerGraph = &graph;
    // Back leaves the hole for the map, from play and from the end views alike: going back a node would show the
    // play screen of a hole that is over.
    graph.onBack = [&controller] {
        controller.LoadMap();
        return true;
    };
    single_match_hud::Build(graph.Node("PlayNode")->gameObject(), controller);
    canvas.AddComponent<InGameCanvas>();
    BoosterPanelBuilder::Build(canvas, graph.Node("PlayNode")->gameObject(), ball, true);
    eng::ui::View& finish = *graph.Node("FinishNode");
    FinishView(finish.gameObject(), controller);
    // FinishView has already set finishAnimator, so the pointer is there when the view is shown;
    // the fail view keeps the same order.
    finish.onShown.AddListener([&controller] { controller.StartFinishAnimator(); });
    eng::ui::View& fail = *graph.Node("FailNode");
    FailView(fail.gameObject(), controller);
    fail.onShown.AddListener([&controller] { controller.StartFailAnimator(); });
    controller.progressView = &eng::ui::CreateView(canvas, "ProgressView");
    Label(controller.progressView->gameObject(), "Loading", Placement::Stretch(), "Loading...");
    Popups(canvas);

    // Comes after the rig because the course is loaded under its zone root, handed over in the
    // component's set-up callback.
    world.CreateObject("GameStart").AddComponentWith<GameStart>([&](GameStart& start) {
        start.levelParent = rig.zoneRoot;
    });
}

void SingleMatchModeScene::Register() { eng::World::RegisterScene(Name, Build); }

}  // namespace golf
