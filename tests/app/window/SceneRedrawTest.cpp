// A frame drawn over the last one redraws only what time moves. Whatever else changed in between must show
// exactly as a frame drawn afresh shows it: each change below is made to a world at rest, and the frame after
// it is compared pixel for pixel with the same world drawn into a new buffer.
#include <gtest/gtest.h>

#include <functional>

#include "InProcessAppTest.h"
#include "app/render/SceneRenderer.h"
#include "app/window/WindowedApp.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace golf::testing {
namespace {

class SceneRedrawTest : public InProcessAppTest {
protected:
    void SetUp() override {
        if (!SetUpInProcess()) return;
        ground_ = &Add("Ground", eng::Mesh::Box({30, 0.2f, 30}), {0, -0.1f, 4}, {0.3f, 0.6f, 0.3f, 1});
        box_ = &Add("Box", eng::Mesh::Box({1, 1, 1}), {0.5f, 0.5f, 2}, {0.8f, 0.5f, 0.2f, 1});
        app_ = std::make_unique<WindowedApp>(world_, 640, 360, false);
        app_->renderScale().Pin(0.5f);  // offscreen, where a frame can be drawn over the last
    }
    // The world as it is, drawn into a buffer of another size first, so nothing of the last frame is kept.
    art::Image Afresh() {
        app_->renderScale().Pin(0.6f);
        app_->Draw(false);
        app_->renderScale().Pin(0.5f);
        return Frame();
    }

    eng::MeshRenderer* ground_ = nullptr;
    eng::MeshRenderer* box_ = nullptr;
};

TEST_F(SceneRedrawTest, EveryChangeShowsAsInAFrameDrawnAfresh) {
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool inItsBox = false;  // particles are drawn again just where they are and where they were
        bool playing = false;   // an effect plays before the change: its box is drawn again every frame
    };
    eng::ParticleEffect* burst = nullptr;
    const Change changes[] = {
        {"the box moves",
         [&] {
             box_->transform().SetPosition({-0.5f, 0.5f, 2});
         }},
        {"the box turns blue",
         [&] {
             box_->material.color = {0.2f, 0.3f, 0.9f, 1};
         }},
        {"the box gets a picture", [&] { box_->material.mainTexture = "wall/Castle"; }},
        {"the box becomes a ball", [&] { box_->GetComponent<eng::MeshFilter>()->mesh = eng::Mesh::Sphere(0.6f); }},
        {"the ground turns see-through", [&] { ground_->material.color.a = 0.5f; }},
        {"an effect starts",
         [&] {
             burst = &box_->gameObject().AddComponent<eng::ParticleEffect>();
             burst->effect = "confetti";
             burst->loop = false;  // a one-off burst, as a ball in the cup throws
             burst->startedAt = -0.4;  // well under way at the frame's time
         },
         true},
        {"the burst is over", [&] { burst->startedAt = -100; }, true, true},
        {"the burst starts again", [&] { burst->startedAt = -0.4; }, true},
        {"the effect ends", [&] { burst->SetEnabled(false); }, true, true},
        {"the box is switched off", [&] { box_->SetEnabled(false); }},
    };
    art::Image last = Frame();
    for (const Change& c : changes) {
        art::Image unchanged = Frame();
        float before = app_->sceneStats().redrawnShare;
        if (c.playing) {
            EXPECT_GT(before, 0) << c.what << ": before the change";
            EXPECT_LT(before, 0.5) << c.what << ": before the change";
        } else {
            EXPECT_EQ(before, 0) << c.what << ": before the change";
            EXPECT_TRUE(unchanged.rgba == last.rgba) << c.what << ": an unchanged frame came out different";
        }
        c.apply();
        art::Image over = Frame();
        float after = app_->sceneStats().redrawnShare;
        if (c.inItsBox) {
            EXPECT_GT(after, 0) << c.what;
            EXPECT_LT(after, 0.5) << c.what;
        } else {
            EXPECT_EQ(after, 1) << c.what;
        }
        EXPECT_FALSE(over.rgba == unchanged.rgba) << c.what << ": the change does not show at all";
        last = Afresh();
        EXPECT_TRUE(over.rgba == last.rgba) << c.what << ": drawn over the last frame, it differs from afresh";
    }
}

// A camera that settles by fractions of a pixel (the finish view's does for seconds) keeps the frame drawn from
// where it was, until it has drifted a quarter of a pixel from there; a move of a pixel draws all at once.
TEST_F(SceneRedrawTest, ACameraSettlingByFractionsOfAPixelKeepsItsFrameUntilItHasDriftedFromIt) {
    // Without a camera rig the view follows the ball from behind; a ball scaled to nothing casts no shadow.
    eng::GameObject& ball = world_.CreateObject("Ball");
    ball.SetTag("ball");
    ball.transform().SetLocalScale({0, 0, 0});
    art::Image drawn = Afresh();
    eng::Vector3 at{0, 0, 0};
    int kept = 0;
    for (int step = 0; step < 100; ++step) {
        at.x += 1e-4f;  // about a hundredth of a pixel
        ball.transform().SetPosition(at);
        art::Image over = Frame();
        if (app_->sceneStats().redrawnShare == 0) {
            EXPECT_TRUE(over.rgba == drawn.rgba) << step << ": a kept frame came out different";
            ++kept;
            continue;
        }
        EXPECT_EQ(app_->sceneStats().redrawnShare, 1) << step;
        break;
    }
    EXPECT_GE(kept, 5) << "the frame was drawn again for a drift far under a pixel";
    EXPECT_LT(kept, 100) << "a drift of a pixel still kept the frame";
    art::Image redrawn = Frame();  // over the frame just drawn in full, from the pose it was drawn from
    EXPECT_EQ(app_->sceneStats().redrawnShare, 0);
    EXPECT_TRUE(redrawn.rgba == Afresh().rgba) << "the frame drawn again is not the one seen from there";

    at.x += 0.02f;  // a pixel or so
    ball.transform().SetPosition(at);
    Frame();
    EXPECT_EQ(app_->sceneStats().redrawnShare, 1);
}

// The waving flag is the only thing drawn again at rest: just its box is stretched onto the window anew, and the
// window's picture must match a frame drawn afresh, up to the pixels that filter from the box's edge.
TEST_F(SceneRedrawTest, AWavingFlagShowsAsInAFrameDrawnAfresh) {
    world_.CreateObject("Cup").transform().SetPosition({0.5f, 0, 3});
    art::Image last = Afresh();
    for (double t : {0.3, 0.9, 1.7}) {
        eng::Time::time = t;
        Frame();  // over the afresh frame: the whole scene goes into the kept stretch once
        eng::Time::time = t + 0.35;
        art::Image over = Frame();
        EXPECT_GT(app_->sceneStats().redrawnShare, 0) << t;
        EXPECT_LT(app_->sceneStats().redrawnShare, 0.5) << t;
        EXPECT_FALSE(over.rgba == last.rgba) << t << ": the flag does not wave";
        last = Afresh();
        EXPECT_TRUE(over.rgba == last.rgba) << t << ": the flag's box stretched anew differs from afresh";
    }
    eng::Time::time = 0;
}

}  // namespace
}  // namespace golf::testing
