/*
 * Feeds made-up mouse and touch events through the engine's input and checks the camera turn value
 * they produce. Each step queues an event and then runs a frame, since the input component reads
 * the pointer as the world steps. The value is read through a static call, so the fixture resets
 * the input and the enabled flag around every test.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "game/play/input/CameraRotationInput.h"

using golf::CameraRotationInput;
using golf::GameInputController;

namespace {

class CameraRotationInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Input::Reset();
        // The expected turn values belong to this screen size; another size could change how much
        // travel makes a full turn.
        eng::Screen::SetSize(1000, 600);
        world.MakeCurrent();
        eng::Input::Install(world);
        GameInputController::IsEnabled = true;
        world.CreateObject("TurnInput").AddComponent<CameraRotationInput>();
    }
    void TearDown() override {
        GameInputController::IsEnabled = false;
        eng::Input::Reset();
    }
    void Frame() { world.Step(1.0f / 60); }

    eng::World world;
};

struct TurnRow {
    float moveTo;  // pointer x after going down at 500
    float value;
};

class TurnValueTest : public CameraRotationInputTest, public ::testing::WithParamInterface<TurnRow> {};

// A full turn takes 300 pixels here: 150 give (150 / 300) squared = 0.25, and anything past 300
// stays at 1. The pointer also moves 100 pixels vertically, which must not matter.
TEST_P(TurnValueTest, QuadraticInTheHorizontalTravelAndSignedByItsSide) {
    eng::InputFeed::MouseDown({500, 300});
    Frame();
    eng::InputFeed::MouseMove({GetParam().moveTo, 200});
    Frame();
    EXPECT_FLOAT_EQ(CameraRotationInput::RotationValue(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Rows, TurnValueTest,
                         ::testing::Values(TurnRow{500, 0}, TurnRow{650, 0.25f}, TurnRow{800, 1}, TurnRow{1000, 1},
                                           TurnRow{350, -0.25f}, TurnRow{200, -1}, TurnRow{0, -1}));

TEST_F(CameraRotationInputTest, ReadsZeroWhileInputIsDisabled) {
    eng::InputFeed::MouseDown({500, 300});
    Frame();
    eng::InputFeed::MouseMove({800, 300});
    Frame();
    GameInputController::IsEnabled = false;
    EXPECT_EQ(CameraRotationInput::RotationValue(), 0);
    GameInputController::IsEnabled = true;
    // No frame runs in between, so disabling only masks the value; the turn in progress is kept.
    EXPECT_EQ(CameraRotationInput::RotationValue(), 1);
}

TEST_F(CameraRotationInputTest, ASecondFingerOrAReleaseResetsTheTurn) {
    eng::InputFeed::TouchDown(0, {500, 300});
    Frame();
    eng::InputFeed::TouchMove(0, {800, 300});
    Frame();
    ASSERT_EQ(CameraRotationInput::RotationValue(), 1);
    eng::InputFeed::TouchDown(1, {100, 100});
    Frame();
    // The first finger is still 300 pixels from its start, so the second touch alone must cancel
    // the turn.
    EXPECT_EQ(CameraRotationInput::RotationValue(), 0);

    eng::InputFeed::TouchUp(1, {100, 100});
    eng::InputFeed::TouchUp(0, {800, 300});
    Frame();
    // A frame beyond the release is run, so the zero has to last and not just appear once.
    Frame();
    EXPECT_EQ(CameraRotationInput::RotationValue(), 0);
}

}  // namespace
