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
#include "game/ui/InGameCanvas.h"

namespace golf {

using eng::ui::Placement;

namespace {

eng::ui::Text& Label(eng::GameObject& parent, std::string name, Placement p, std::string text = "") {
    return eng::ui::CreateText(parent, std::move(name), p, std::move(text));
}

void Hud(eng::GameObject& play, GameController& c) {
    c.levelNumberText.push_back(&Label(play, "LevelText", Placement::Anchored({0.5f, 1}, {0, -60}, {500, 90})));
    c.coinsText.push_back(&Label(play, "CoinsText", Placement::Anchored({1, 1}, {-160, -60}, {280, 80})));
    c.xText.push_back(&Label(play, "XText", Placement::Anchored({1, 1}, {-160, -140}, {280, 70})));
    c.shotTextMesh = &Label(play, "ShotText", Placement::Anchored({0, 1}, {160, -60}, {260, 90}), "0");

    eng::GameObject& par =
        eng::ui::CreateElement(play, "ThreeStarPanel", Placement::Anchored({0, 1}, {160, -150}, {260, 80}));
    par.SetActive(false);
    c.threeStarPanel = &par;
    c.parTextMesh = &Label(par, "ParText", Placement::Stretch());

    eng::GameObject& holeOne =
        eng::ui::CreateElement(play, "HoleOnePanel", Placement::Anchored({0, 1}, {220, -150}, {380, 90}));
    holeOne.SetActive(false);
    c.holeOnePanel = &holeOne;
    for (int i = 0; i < 3; ++i)
        c.ballImages.push_back(&eng::ui::CreateImage(holeOne, "BallLife" + std::to_string(i),
                                                     Placement::At({-110.0f + 110.0f * i, 0}, {80, 80}), "ball_life"));

    eng::ui::CreateButton(play, "BirdsEyeButton", Placement::Anchored({1, 0}, {-120, 120}, {160, 160}), "Bird",
                          [&c] { c.BirdsEyeButton(); });
}

// Both end views: a title and a row of retry, a middle button and main menu; answers the view's animator.
eng::Animator& EndView(eng::GameObject& view, GameController& c, const char* title, const char* middleName,
                       const char* middleLabel, void (GameController::*middle)()) {
    Label(view, "Title", Placement::Anchored({0.5f, 1}, {0, -120}, {900, 120}), title);
    eng::ui::CreateButton(view, "RetryButton", Placement::At({-420, -300}, {360, 120}), "Retry",
                          [&c] { c.RetryButton(); });
    eng::ui::CreateButton(view, middleName, Placement::At({0, -300}, {360, 120}), middleLabel,
                          [&c, middle] { (c.*middle)(); });
    eng::ui::CreateButton(view, "MainMenuButton", Placement::At({420, -300}, {360, 120}), "Menu",
                          [&c] { c.LoadMainMenu(); });
    return view.AddComponent<eng::Animator>();
}

void FinishView(eng::GameObject& finish, GameController& c) {
    c.finishAnimator =
        &EndView(finish, c, "Level Complete", "NextLevelButton", "Next", &GameController::NextLevelButton);
    c.levelNumberText.push_back(&Label(finish, "LevelText", Placement::Anchored({0.5f, 1}, {0, -230}, {500, 80})));
    c.coinsWonText = &Label(finish, "CoinsWonText", Placement::At({0, 60}, {400, 90}));
    c.coinsText.push_back(&Label(finish, "CoinsText", Placement::At({0, -30}, {400, 80})));
    c.xText.push_back(&Label(finish, "XText", Placement::At({0, -110}, {400, 70})));

    eng::GameObject& bonus =
        eng::ui::CreateElement(finish, "ThreeStarBonus", Placement::Anchored({1, 0.5f}, {-220, 0}, {360, 300}));
    bonus.SetActive(false);
    c.threeStarBonus = &bonus;
    eng::ui::CreateButton(bonus, "GemRewardButton", Placement::Stretch(), "+1 Gold", [&c] { c.GemReward(); });

    c.gemContain = &eng::ui::CreateElement(finish, "GemContain", Placement::Anchored({1, 1}, {-160, -220}, {280, 80}));
}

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
    TutorialHooks::Install(world);
    CameraZoneHooks::Install(world);

    GameController& controller = world.CreateObject(GameController::ObjectName).AddComponent<GameController>();
    BallBehaviour& ball = BallFactory::Create(world, {0, BallBehaviour::kNormalScale / 2, 0});
    controller.myBall = &ball;

    PlayRigInputs::Connect(world);
    const CameraRig rig = BuildCameraRig(world, ball.transform());
    controller._camScript = rig.holder;
    world.CreateObject("CameraRotationInput").AddComponent<CameraRotationInput>();

    eng::GameObject& canvas = eng::ui::CreateCanvas(world, "PlayCanvas");
    AimingWidgetBuilder::Build(canvas, ball);
    auto& graph =
        eng::ui::CreateNavigation(canvas, "SinglePlayerGraph", {"PlayNode", "FinishNode", "FailNode"}, "PlayNode");
    controller.singlePlayerGraph = &graph;
    Hud(graph.Node("PlayNode")->gameObject(), controller);
    canvas.AddComponent<InGameCanvas>();
    BoosterPanelBuilder::Build(canvas, graph.Node("PlayNode")->gameObject(), ball, true);
    eng::ui::View& finish = *graph.Node("FinishNode");
    FinishView(finish.gameObject(), controller);
    finish.onShown.AddListener([&controller] { controller.StartFinishAnimator(); });
    eng::ui::View& fail = *graph.Node("FailNode");
    FailView(fail.gameObject(), controller);
    fail.onShown.AddListener([&controller] { controller.StartFailAnimator(); });
    controller.progressView = &eng::ui::CreateView(canvas, "ProgressView");
    Label(controller.progressView->gameObject(), "Loading", Placement::Stretch(), "Loading...");
    Popups(canvas);

    world.CreateObject("GameStart").AddComponentWith<GameStart>([&](GameStart& start) {
        start.levelParent = rig.zoneRoot;
    });
}

void SingleMatchModeScene::Register() { eng::World::RegisterScene(Name, Build); }

}  // namespace golf
