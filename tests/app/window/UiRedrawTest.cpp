// A UI that stands still is composited from a kept layer instead of drawn again. Whatever changed in between
// must show as a frame drawn straight shows it: each change below is made to a world whose UI is kept, and the
// frames after it are compared with the same world drawn straight, pixel for pixel, up to the rounding of the
// layer's 8 bits (below).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "InProcessAppTest.h"
#include "app/ui_render/Batch2D.h"
#include "app/ui_render/UiRenderer.h"
#include "app/window/WindowedApp.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/kit/Popup.h"

namespace golf::testing {
namespace {

using ui_render::Batch2D;

// How far two pictures of the same size are apart: the largest difference of one channel, and how many channel
// values differ by more than one step.
struct Apart {
    int most = 0;
    size_t overOne = 0;
};
Apart Compare(const art::Image& a, const art::Image& b) {
    Apart d;
    for (size_t i = 0; i < a.rgba.size(); ++i) {
        int step = std::abs(int(a.rgba[i]) - int(b.rgba[i]));
        d.most = std::max(d.most, step);
        d.overOne += step > 1;
    }
    return d;
}

// The layer rounds colour and alpha to 8 bits once, over transparent black; drawing straight rounds after each
// translucent quad. Measured here: one step in about 0.2 % of the channel values, two in at most three of them
// (a label's glyph over its shadow over a translucent panel over its rim, four quads deep), never more.
::testing::AssertionResult AsDrawnStraight(const art::Image& composited, const art::Image& straight) {
    Apart d = Compare(composited, straight);
    if (d.most <= 2 && d.overOne <= composited.rgba.size() / 10000) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "channels up to " << d.most << " steps apart, " << d.overOne
                                         << " by more than one";
}

class UiRedrawTest : public InProcessAppTest {
protected:
    void SetUp() override {
        if (!SetUpInProcess()) return;
        // A 3D scene of several colours under the UI, so the composite is checked over more than one background.
        Add("Ground", eng::Mesh::Box({30, 0.2f, 30}), {0, -0.1f, 4}, {0.3f, 0.6f, 0.3f, 1});
        box_ = &Add("Box", eng::Mesh::Box({1, 1, 1}), {0.5f, 0.5f, 2}, {0.8f, 0.5f, 0.2f, 1});
        eng::GameObject& canvas = *(canvas_ = &eng::ui::CreateCanvas(world_, "HUD"));
        panel_ = &eng::ui::CreateImage(canvas, "Panel", eng::ui::Placement::At({-150, 60}, {260, 160}), "panel",
                                       {1, 1, 1, 0.8f});
        label_ = &eng::ui::CreateText(panel_->gameObject(), "Strokes", eng::ui::Placement::Stretch(10), "Strokes 1");
        button_ = &eng::ui::CreateButton(canvas, "Retry", eng::ui::Placement::At({180, -100}, {220, 80}), "Retry")
                       .gameObject();
        picture_ = &eng::ui::CreateImage(canvas, "Skin", eng::ui::Placement::At({200, 80}, {90, 90}), "BallSkin3",
                                         {1, 1, 1, 0.7f});
        // Two dots far apart in one draw call: each quad's tiles are composited, not only the first one's.
        eng::ui::CreateImage(canvas, "Life", eng::ui::Placement::At({-290, -150}, {24, 24}), "circle");
        eng::ui::CreateImage(canvas, "Life2", eng::ui::Placement::At({290, 150}, {24, 24}), "circle");
        app_ = std::make_unique<WindowedApp>(world_, 640, 360, false);
        app_->renderScale().Pin(0.5f);  // as the game draws a busy hole: the scene offscreen, stretched
        eng::Time::unscaledTime = 0;
    }
    bool Composited() { return app_->ui().stats().composited; }
    // The world as it is with the UI drawn straight.
    art::Image Straight() {
        app_->ui().SetCaching(false);
        art::Image shot = Frame();
        EXPECT_FALSE(Composited());
        app_->ui().SetCaching(true);
        return shot;
    }
    // Frames until the UI is composited from the layer; the last of them.
    art::Image Kept() {
        art::Image shot = Frame();
        for (int i = 0; i < Batch2D::kSettleFrames && !Composited(); ++i) shot = Frame();
        EXPECT_TRUE(Composited()) << "the UI is not kept after standing still for " << Batch2D::kSettleFrames;
        return shot;
    }

    eng::MeshRenderer* box_ = nullptr;
    eng::GameObject* canvas_ = nullptr;
    eng::ui::Image* panel_ = nullptr;
    eng::ui::Text* label_ = nullptr;
    eng::GameObject* button_ = nullptr;
    eng::ui::Image* picture_ = nullptr;
};

TEST_F(UiRedrawTest, EveryChangeShowsAsInAFrameDrawnStraight) {
    // What a change leaves to the frame after it: drawn straight, or the layer kept over a scene that moved, or
    // the layer kept because the quads moved by float noise alone.
    enum class After { Straight, KeptOverANewScene, KeptUnchanged };
    struct Change {
        const char* what;
        std::function<void()> apply;
        After after = After::Straight;
    };
    art::Image red(8, 8);
    for (size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = red.rgba[i + 3] = 255;
    // At 640 pixels across the canvas's 1920 units, a unit is a third of a pixel.
    auto movePanel = [&](float units) { return [=, this] { panel_->rectTransform()->anchoredPosition.x += units; }; };
    const Change changes[] = {
        {"a label's text changes", [&] { label_->SetText("Strokes 2"); }},
        {"the panel moves", [&] { panel_->rectTransform()->anchoredPosition.y -= 40; }},
        {"the panel fades", [&] { panel_->color.a = 0.5f; }},
        {"the button hides", [&] { button_->SetActive(false); }},
        {"the button shows again", [&] { button_->SetActive(true); }},
        {"a picture is uploaded again under its name", [&] { app_->ui().textures().Put("BallSkin3", red); }},
        {"the scene moves under the UI",
         [&] {
             box_->transform().SetPosition({-0.5f, 0.5f, 2});
         },
         After::KeptOverANewScene},
        {"the panel moves by float noise", movePanel(1e-4f), After::KeptUnchanged},
        {"the panel moves by a hundredth of a pixel", movePanel(0.03f)},
    };
    art::Image kept = Kept();
    for (const Change& c : changes) {
        EXPECT_TRUE(AsDrawnStraight(kept, Straight())) << c.what << ": before the change";
        c.apply();
        art::Image first = Frame();
        EXPECT_EQ(Composited(), c.after != After::Straight) << c.what;
        if (c.after == After::KeptUnchanged)
            EXPECT_TRUE(first.rgba == kept.rgba) << c.what << ": the layer was drawn again";
        else
            EXPECT_FALSE(first.rgba == kept.rgba) << c.what << ": the change does not show at all";
        art::Image straight = Straight();
        if (c.after == After::Straight)
            EXPECT_TRUE(first.rgba == straight.rgba) << c.what << ": the first frame after it is not drawn straight";
        else
            EXPECT_TRUE(AsDrawnStraight(first, straight)) << c.what << ": the layer over the frame";
        kept = Kept();
        EXPECT_TRUE(AsDrawnStraight(kept, straight)) << c.what << ": kept again";
    }
}

// Noise is measured against the frame the layer was drawn from, not the frame before: a drift of a few units in
// the last place each frame adds up to a move, and the layer is drawn again before it could show.
TEST_F(UiRedrawTest, NoiseThatAddsUpToAMoveIsDrawnAgain) {
    Kept();
    float& x = panel_->rectTransform()->anchoredPosition.x;
    int straight = 0;
    for (int i = 0; i < 40; ++i) {
        x += 1e-4f;
        art::Image over = Frame();
        straight += !Composited();
        EXPECT_TRUE(AsDrawnStraight(over, Straight())) << "step " << i;
    }
    EXPECT_GT(straight, 0) << "the drift added up to a move, yet the layer was never drawn again";
}

// An animation changes the UI every frame: it is drawn straight, with nothing kept, until it comes to rest.
TEST_F(UiRedrawTest, AnAnimationIsDrawnStraightUntilItRests) {
    Kept();
    // A kit popup grows in over 0.3 s of unscaled time; a jelly button wobbles for as long as it shows.
    eng::GameObject& popup = eng::ui::CreateElement(*canvas_, "Popup", eng::ui::Placement::At({0, 0}, {300, 200}));
    popup.AddComponent<eng::ui::Popup>();
    eng::ui::CreateImage(popup, "Back", eng::ui::Placement::Stretch(), "popup");
    art::Image last = Frame();
    for (int i = 1; i <= 5; ++i) {  // it comes to rest at 0.3 s
        eng::Time::unscaledTime = 0.05 * i;
        art::Image over = Frame();
        EXPECT_FALSE(Composited()) << "opening, frame " << i;
        EXPECT_GT(Compare(over, last).most, 8) << "opening, frame " << i << ": the popup does not grow";
        EXPECT_TRUE(over.rgba == Straight().rgba) << "opening, frame " << i;
        last = over;
    }
    art::Image open = Kept();
    EXPECT_TRUE(AsDrawnStraight(open, Straight())) << "the popup at rest";
    auto& jelly = button_->AddComponent<eng::Animator>();
    jelly.controller = std::make_shared<eng::AnimatorController>("JellyButton");
    for (int i = 1; i <= 2 * Batch2D::kSettleFrames + 2; ++i) {
        eng::Time::unscaledTime += 0.05;
        art::Image over = Frame();
        EXPECT_FALSE(Composited()) << "wobbling, frame " << i;
        EXPECT_TRUE(over.rgba == Straight().rgba) << "wobbling, frame " << i;
    }
    jelly.SetEnabled(false);
    EXPECT_TRUE(AsDrawnStraight(Kept(), Straight())) << "the button at rest again";
}

// A window of another size draws the UI straight first and keeps it again at the new size.
TEST_F(UiRedrawTest, ANewWindowSizeIsDrawnStraightThenKept) {
    Kept();
    SDL_SetWindowSize(app_->window().handle(), 800, 450);
    for (int i = 0; i < 50 && app_->window().width() != 800; ++i) {
        SDL_Delay(10);
        app_->PumpEvents();
    }
    ASSERT_EQ(app_->window().width(), 800) << "the window did not take its new size";
    art::Image first = Frame();
    EXPECT_FALSE(Composited());
    EXPECT_EQ(first.width, 800);
    EXPECT_TRUE(AsDrawnStraight(Kept(), Straight()));
}

}  // namespace
}  // namespace golf::testing
