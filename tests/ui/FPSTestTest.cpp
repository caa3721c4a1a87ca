/*
 * Checks the frame-rate display in two steps: first the text made from a given frame time, then
 * the smoothed time and the place of the two labels on the screen. The labels are looked up by
 * name under the canvas that carries the component.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/Text.h"
#include "game/play/level/Level.h"
#include "game/ui/FPSTest.h"

namespace {

TEST(FPSTest, RateTextShowsMillisecondsWithOneDecimalAndWholeFrames) {
    // 0.02 s is 20.0 ms, and 1 / 0.02 gives 50 frames a second.
    EXPECT_EQ(golf::FPSTest::RateText(0.02f), "20.0 ms (50 fps)");
    EXPECT_EQ(golf::FPSTest::RateText(0.0125f), "12.5 ms (80 fps)");
}

TEST(FPSTest, SmoothsTheFrameTimeAndDrawsItsBandsFromTheTopOfTheScreen) {
    golf::test::UiTestWorld t;
    t.world.CreateObject("Castle3_8").AddComponent<golf::Level>();
    auto& fps = t.canvas->AddComponent<golf::FPSTest>();
    float expected = 0;
    for (int i = 0; i < 30; ++i) {
        t.Frames(1);
        // Repeats the smoothing from 0: each frame closes the share kSmoothing of the gap, so the
        // first values lie below the real frame time.
        expected += (golf::test::UiTestWorld::kFrame - expected) * golf::FPSTest::kSmoothing;
        ASSERT_NEAR(fps.smoothedDeltaTime(), expected, 1e-6) << "frame " << i;
    }
    auto text = [&](const char* name) {
        return t.canvas->transform().Find(name)->gameObject().GetComponent<eng::ui::Text>();
    };
    EXPECT_EQ(text("FpsText")->text, golf::FPSTest::RateText(fps.smoothedDeltaTime()));
    EXPECT_EQ(text("LevelNameText")->text, "Castle3_8");
    // On a 1920x1080 screen the canvas is one pixel a unit: bands of 21.6 pixels, a font of 43.2.
    auto* rate = eng::ui::RectTransform::Of(text("FpsText")->gameObject());
    // Screen y grows upwards, so a distance from the top is taken off 1080.
    EXPECT_NEAR(rate->screenRect().max().y, 1080 - golf::FPSTest::kRateTop, 0.01);
    EXPECT_NEAR(rate->screenRect().size.y, 1080 * 0.02, 0.01);
    EXPECT_NEAR(rate->screenRect().size.x, 1920, 0.01);
    EXPECT_NEAR(text("FpsText")->fontSize, 1080 * 0.04, 0.01);
    auto* level = eng::ui::RectTransform::Of(text("LevelNameText")->gameObject());
    EXPECT_NEAR(level->screenRect().max().y, 1080 - golf::FPSTest::kLevelTop, 0.01);
    EXPECT_EQ(text("LevelNameText")->alignment, eng::ui::TextAnchor::LowerLeft);
}

}  // namespace
