#pragma once
// Plays the "SingleMatchMode" scene as a person would: real pointer presses, drags and clicks fed to the input,
// frames of 1/60 s, the scene's own widgets and views read back.
#include <cmath>
#include <string>

#include "PlayTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Popups.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/course/CourseRegistry.h"
#include "game/play/level/GameController.h"
#include "game/play/shot/BallCamera.h"
#include "game/play/shot/ShotCommands.h"
#include "game/play/shot/ShotSelector.h"
#include "game/scenes/SingleMatchModeScene.h"

namespace golf::test {

class SinglePlayerDriver {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit SinglePlayerDriver(PlayTestWorld& t) : t_(t) {
        eng::Screen::SetSize(1600, 900);
        RegisterCourses(FindContentDir());
        SingleMatchModeScene::Register();
    }

    void Load(const std::string& level, int levelNumber) {
        MatchInfo::SetModeType = MatchInfo::ModeType::SinglePlayer;
        MatchInfo::LevelToLoad = level;
        MatchInfo::LevelIntLoad = levelNumber;
        t_.world.LoadSceneNow(SingleMatchModeScene::Name);
        t_.Frames(1);
    }

    // Loads with the first-hole tutorial already seen and lets the camera settle behind the ball.
    void LoadReady(const std::string& level, int levelNumber) {
        eng::PlayerPrefs::SetInt("tutOver", 2);
        Load(level, levelNumber);
        t_.Frames(60);
    }

    GameController& controller() const {
        return *eng::GameObject::Find(GameController::ObjectName)->GetComponent<GameController>();
    }
    BallBehaviour& ball() const { return *BallBehaviour::LocalPlayerInstance; }
    ShotSelector& selector() const { return *t_.world.FindObjectOfType<ShotSelector>(); }
    std::string node() const { return controller().singlePlayerGraph->currentNode(); }
    bool Decided() const { return node() == "FinishNode" || node() == "FailNode"; }
    bool Ready() const { return selector().widget->activeSelf() && !ball().IsShot(); }

    // Frames until the ball is ready for a shot or the level is decided; false when neither came.
    bool WaitReady(int maxFrames = 60 * 30) {
        for (int i = 0; i < maxFrames; ++i) {
            if (Decided() || Ready()) return true;
            t_.world.Step(kFrame);
        }
        return false;
    }

    eng::Vector3 Screen(const eng::Vector3& world) const {
        return BallCamera::WorldToScreenPoint(BallCamera::Current(t_.world), eng::Screen::size(), world);
    }

    // Press on the widget at the ball and drag in steps to `to`, still held.
    void PressAndPull(eng::Vector2 from, eng::Vector2 to, int steps = 6) {
        eng::InputFeed::MouseDown(from);
        t_.world.Step(kFrame);
        for (int i = 1; i <= steps; ++i) {
            eng::InputFeed::MouseMove(from + (to - from) * (float(i) / float(steps)));
            t_.world.Step(kFrame);
        }
    }
    void Release(eng::Vector2 at) {
        eng::InputFeed::MouseUp(at);
        t_.world.Step(kFrame);
    }
    void Drag(eng::Vector2 from, eng::Vector2 to) {
        PressAndPull(from, to);
        Release(to);
    }
    eng::Vector2 BallOnScreen() const {
        const eng::Vector3 s = Screen(ball().transform().position());
        return {s.x, s.y};
    }

    // Pulls back `pixels` from the ball, directly away from where the cup is on the screen.
    void PullTowardsCup(float pixels) {
        const eng::Vector3 ballS = Screen(ball().transform().position());
        const eng::Vector3 cupS = Screen(BallBehaviour::FindHole()->transform().position());
        const float angle = std::atan2(ballS.y - cupS.y, ballS.x - cupS.x) * eng::kRad2Deg;
        const auto drag = ShotCommands::PullBack(t_.world, pixels, angle);
        Drag(drag->from, drag->to);
    }

    void Click(eng::GameObject& element) {
        const eng::Vector2 at = eng::ui::RectTransform::Of(element)->screenRect().center();
        eng::InputFeed::MouseDown(at);
        t_.world.Step(kFrame);
        eng::InputFeed::MouseUp(at);
        t_.world.Step(kFrame);
        t_.world.Step(kFrame);
    }

    float DistanceToCup() const {
        return eng::Distance(ball().transform().position(), BallBehaviour::FindHole()->transform().position());
    }

private:
    PlayTestWorld& t_;
};

}  // namespace golf::test
