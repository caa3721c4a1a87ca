/*
 * Drops balls into a built course's cup and out-of-bounds volumes and checks who gets told, and
 * how often. Load builds the controller, course and player's ball for a game mode, DropAt lets
 * physics carry a body into a volume, and the tests then read flags and counters. The cup answers
 * by mode: in single-player play it ends the level through the controller, in a race it calls the
 * ball. Both the cup and the ball or controller guard against repeats, so the tests lift one guard
 * to see the other hold.
 */
#include <gtest/gtest.h>

#include "PlayTestWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/MatchInfo.h"
#include "game/play/ball/BallFactory.h"
#include "game/play/ball/PlayReports.h"
#include "game/play/course/CourseBuilder.h"
#include "game/play/course/CourseParser.h"
#include "game/play/course/CourseRegistry.h"
#include "game/play/elements/BotBall.h"
#include "game/play/elements/triggerControl.h"
#include "game/play/level/GameController.h"

namespace {

using eng::Vector3;
using golf::MatchInfo;

// A computer opponent's ball that counts what the volumes tell it.
class CountingBot : public eng::Component, public golf::BotBall {
public:
    // Counts calls and does nothing else, so a bot in these tests is not moved or stopped by being
    // told.
    int inHole = 0, outOfBounds = 0;
    void BallInHole() override { ++inHole; }
    void OutOfBounds() override { ++outOfBounds; }
};

// GoogleTest makes a new fixture for each test, so the world and the pointers start afresh. The
// pointers borrow objects that belong to t.world.
class CourseVolumes : public ::testing::Test {
protected:
    // The mode is static and is not put back afterwards, so a test has to pass the one it needs.
    // It is set before anything is built, and one frame runs after EndBuild before the cup is
    // fetched. A failed ASSERT leaves only this helper, not the test; course, ball and cup then
    // stay null.
    void Load(const std::string& name, MatchInfo::ModeType mode) {
        MatchInfo::SetModeType = mode;
        t.world.BeginBuild();
        controller = &t.world.CreateObject(golf::GameController::ObjectName).AddComponent<golf::GameController>();
        auto parsed = golf::LoadCourseFile(golf::FindContentDir() / "courses" / (name + ".json"));
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        course = &golf::CourseBuilder::Build(t.world, *parsed.course);
        ball = &golf::BallFactory::Create(t.world, parsed.course->tee);
        t.world.EndBuild();
        t.Frames(1);
        cup = course->transform().Find("Cup")->gameObject().GetComponent<golf::triggerControl>();
    }
    CountingBot& Bot() {
        auto& o = t.world.CreateObject("Bot_1");
        // The tag marks a computer opponent's ball, unlike the player's.
        o.SetTag("ballbot");
        o.AddComponent<eng::Rigidbody>();
        o.AddComponent<eng::SphereCollider>().SetRadius(0.11f);
        return o.AddComponent<CountingBot>();
    }
    // Lets a body fall from just above a point until it has settled.
    void DropAt(eng::GameObject& body, Vector3 at) {
        auto* rb = body.GetComponent<eng::Rigidbody>();
        // A kinematic body would ignore gravity. Clearing the velocity below makes a repeated drop
        // start from rest, whatever the last one left behind.
        rb->SetKinematic(false);
        rb->SetPosition(at + Vector3(0, 0.3f, 0));
        rb->SetVelocity({0, 0, 0});
        t.Frames(90);
    }
    Vector3 CupAt() const { return cup->transform().position(); }

    golf::test::PlayTestWorld t{true};
    golf::GameController* controller = nullptr;
    eng::GameObject* course = nullptr;
    golf::BallBehaviour* ball = nullptr;
    golf::triggerControl* cup = nullptr;
};

TEST_F(CourseVolumes, SinglePlayerCupEndsTheLevelOnce) {
    Load("Test_Flat", MatchInfo::ModeType::SinglePlayer);
    ASSERT_NE(cup, nullptr);
    controller->SetPar(3);
    // Raises the event directly, so a stroke is counted without moving the ball.
    golf::BallBehaviour::OnBallShot.Raise();  // one stroke
    DropAt(ball->gameObject(), CupAt());
    EXPECT_TRUE(cup->isInHole);
    EXPECT_TRUE(controller->finishIsActive);
    EXPECT_EQ(t.world.FindObjectsOfType<eng::ParticleEffect>().size(), 1u) << "cup effect 0";
    // With the controller's own guard lifted, a second drop still ends nothing: the cup has handled the ball.
    controller->finishIsActive = false;
    DropAt(ball->gameObject(), CupAt());
    EXPECT_FALSE(controller->finishIsActive);
    EXPECT_EQ(t.world.FindObjectsOfType<eng::ParticleEffect>().size(), 1u);
    EXPECT_FALSE(ball->isInHole) << "in single-player play the cup does not call the ball";
}

TEST_F(CourseVolumes, MatchCupTellsTheBallOnceAndABotEveryTime) {
    Load("Test_Flat", MatchInfo::ModeType::Race);
    std::vector<float> scores;
    // Captures scores by reference, so scores must outlive every frame that may report. No shot is
    // raised in this test, hence the expected score of 0.
    golf::PlayReports::Of(t.world).raceUpdateScore = [&](float s) { scores.push_back(s); };
    DropAt(ball->gameObject(), CupAt());
    EXPECT_TRUE(ball->isInHole);
    EXPECT_EQ(scores, std::vector<float>{0});
    EXPECT_FALSE(controller->finishIsActive);
    ball->isInHole = false;  // lift the ball's own guard: the cup's must hold
    DropAt(ball->gameObject(), CupAt());
    EXPECT_EQ(scores.size(), 1u);

    CountingBot& bot = Bot();
    DropAt(bot.gameObject(), CupAt());
    DropAt(bot.gameObject(), CupAt());
    // The cup's once-only rule holds for the player's ball alone: two drops of the bot give two
    // calls.
    EXPECT_EQ(bot.inHole, 2);
}

TEST_F(CourseVolumes, EnablingTheCupAgainStartsItClean) {
    Load("Test_Flat", MatchInfo::ModeType::Race);
    DropAt(ball->gameObject(), CupAt());
    ASSERT_TRUE(cup->isInHole);
    cup->gameObject().SetActive(false);
    cup->gameObject().SetActive(true);
    // Read with no frame in between, so the reset has to happen while the object is being switched
    // back on.
    EXPECT_FALSE(cup->isInHole);
}

TEST_F(CourseVolumes, FallingOutOfBoundsCallsTheBallAndTheBot) {
    Load("Test_OOB", MatchInfo::ModeType::SinglePlayer);
    // Taken before the fall, because the ball must be put back at exactly this place.
    const Vector3 safe = ball->LastSafePosition();
    DropAt(ball->gameObject(), {0, 0, 5});  // over the gap between the greens
    EXPECT_TRUE(ball->hasFellOut);
    EXPECT_EQ(controller->numberOfHit, 1) << "one penalty stroke";
    EXPECT_EQ(ball->transform().position(), safe);

    CountingBot& bot = Bot();
    DropAt(bot.gameObject(), {0, 0, 5});
    EXPECT_EQ(bot.outOfBounds, 1);
    EXPECT_EQ(bot.inHole, 0);
}

}  // namespace
