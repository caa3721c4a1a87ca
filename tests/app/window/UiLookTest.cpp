// How the UI renderer reads the model: sprite names, animator states and rotated element frames.
#include <gtest/gtest.h>

#include <cmath>

#include "app/ui_render/AnimatorLook.h"
#include "app/ui_render/ElementFrame.h"
#include "app/ui_render/SpriteShapes.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace {

using golf::ui_render::AnimatorLook;
using golf::ui_render::Shape;

TEST(SpriteShapes, AimingWidgetAndKitSpritesHaveShapesWhateverTheirSpelling) {
    EXPECT_EQ(golf::ui_render::LookOfSprite("power_circle").shape, Shape::Ellipse);
    // The same sprite name without its underscore must still find a look; a thickness above zero
    // makes it a ring outline instead of a filled disc.
    EXPECT_GT(golf::ui_render::LookOfSprite("PowerCircle").thicknessShare, 0);
    EXPECT_EQ(golf::ui_render::LookOfSprite("pullback").shape, Shape::Band);
    EXPECT_EQ(golf::ui_render::LookOfSprite("ball_arrow").shape, Shape::Arrow);
    EXPECT_EQ(golf::ui_render::LookOfSprite("front-arrow").shape, Shape::Chevron);
    EXPECT_EQ(golf::ui_render::LookOfSprite("star").shape, Shape::Star);
    EXPECT_TRUE(golf::ui_render::LookOfSprite("button").raised);
    EXPECT_TRUE(golf::ui_render::LookOfSprite("popup").rim);
    EXPECT_EQ(golf::ui_render::LookOfSprite("").radiusShare, 0);
    EXPECT_TRUE(golf::ui_render::LookOfSprite("BallSkin3").picture);
}

TEST(AnimatorLook, StarsLightOneAfterAnotherUpToTheResult) {
    // Counts the stars lit at time t in a state. Star answers for one index through its two
    // reference arguments, so the look is asked for all three.
    auto count = [](const char* state, float t) {
        AnimatorLook look = AnimatorLook::Of("", state, t);
        int lit = 0;
        for (int i = 0; i < 3; ++i) {
            float scale = 0;
            bool on = false;
            look.Star(i, scale, on);
            lit += on;
        }
        return lit;
    };
    EXPECT_EQ(count("ThreeStar", 0.0f), 0);
    // The sample times fall between the stars' starts: one is lit by 0.3, the second by 0.6, and
    // the late sample at 5.0 shows that the count stops at the result.
    EXPECT_EQ(count("ThreeStar", 0.3f), 1);
    EXPECT_EQ(count("ThreeStar", 0.6f), 2);
    EXPECT_EQ(count("ThreeStar", 5.0f), 3);
    EXPECT_EQ(count("TwoStar", 5.0f), 2);
    EXPECT_EQ(count("OneStar", 5.0f), 1);
    EXPECT_EQ(count("NoStar", 5.0f), 0);
    // A state that is no star result reports -1, which keeps it apart from a count of zero.
    EXPECT_EQ(AnimatorLook::Of("", "Idle", 1).starsLit, -1);
}

TEST(AnimatorLook, PopupsGrowInAndFadeOutAndIdleStaysStill) {
    AnimatorLook opening = AnimatorLook::Of("Popup", "Open", 0.0f), open = AnimatorLook::Of("Popup", "Open", 2.0f);
    EXPECT_LT(opening.scale.x, 0.8f);
    // Exactly zero at the first instant, so the popup does not flash before it grows in.
    EXPECT_EQ(opening.alpha, 0);
    EXPECT_NEAR(open.scale.x, 1, 1e-4);
    EXPECT_EQ(open.alpha, 1);
    AnimatorLook closed = AnimatorLook::Of("Popup", "Close", 1.0f);
    EXPECT_EQ(closed.alpha, 0);
    AnimatorLook idle = AnimatorLook::Of("Popup", "Idle", 1.0f);
    EXPECT_EQ(idle.scale, eng::Vector2(1, 1));
    // The state is "Idle" here too, so the first argument alone makes this one move.
    EXPECT_NE(AnimatorLook::Of("JellyButtonIdle", "Idle", 0.3f).scale, eng::Vector2(1, 1));
}

TEST(ElementFrame, ARotatedWidgetTurnsItsChildrenAboutItsPivot) {
    eng::World world;
    auto& canvas = eng::ui::CreateCanvas(world, "Canvas");
    // The fixed size puts the canvas centre at (960, 540), which the expected positions below are
    // built on.
    canvas.GetComponent<eng::ui::Canvas>()->SetScreenSize({1920, 1080});
    auto& widget = eng::ui::CreateElement(canvas, "Widget", eng::ui::Placement::At({0, 0}, {0, 0}));
    // The arrow sits 200 above the widget's centre and is 40 by 40.
    auto& arrow = eng::ui::CreateElement(widget, "Arrow", eng::ui::Placement::At({0, 200}, {40, 40}));
    // Up axis towards screen right: a quarter turn clockwise.
    widget.transform().SetLocalRotation(eng::AngleAxis(-90, eng::vec3::forward));
    // The quarter turn carries the arrow's offset from (0, 200) to (200, 0), so its centre should
    // land at (1160, 540).
    auto frame = golf::ui_render::FrameOf(*arrow.GetComponent<eng::ui::RectTransform>());
    // Corners 0 and 2 are diagonal, so their midpoint is the centre at any rotation.
    eng::Vector2 centre = (frame.corners[0] + frame.corners[2]) * 0.5f;
    EXPECT_NEAR(centre.x, 960 + 200, 0.5);
    EXPECT_NEAR(centre.y, 540, 0.5);
    // The arrow's own up axis now points right.
    eng::Vector2 up = frame.corners[3] - frame.corners[0];
    // Corner 0 to corner 3 is a side of the arrow, (0, 40) before the turn and (40, 0) after it.
    // This catches a frame that moves the child but does not turn it.
    EXPECT_GT(up.x, 39);
    EXPECT_NEAR(up.y, 0, 0.5);
}

}  // namespace
