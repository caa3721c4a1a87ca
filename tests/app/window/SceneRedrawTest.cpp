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
        bool playing = false;  // an effect plays before the change: particles move with time, so every frame is drawn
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
        {"the box gets a picture", [&] { box_->material.mainTexture = "stripes"; }},
        {"the box becomes a ball", [&] { box_->GetComponent<eng::MeshFilter>()->mesh = eng::Mesh::Sphere(0.6f); }},
        {"the ground turns see-through", [&] { ground_->material.color.a = 0.5f; }},
        {"an effect starts",
         [&] {
             burst = &box_->gameObject().AddComponent<eng::ParticleEffect>();
             burst->effect = "confetti";
             burst->startedAt = -0.4;  // well under way at the frame's time
         }},
        {"the effect ends", [&] { burst->SetEnabled(false); }, true},
        {"the box is switched off", [&] { box_->SetEnabled(false); }},
    };
    art::Image last = Frame();
    for (const Change& c : changes) {
        art::Image unchanged = Frame();
        EXPECT_EQ(app_->sceneStats().redrawnShare, c.playing ? 1 : 0) << c.what << ": before the change";
        EXPECT_TRUE(unchanged.rgba == last.rgba) << c.what << ": an unchanged frame came out different";
        c.apply();
        art::Image over = Frame();
        EXPECT_EQ(app_->sceneStats().redrawnShare, 1) << c.what;
        EXPECT_FALSE(over.rgba == unchanged.rgba) << c.what << ": the change does not show at all";
        last = Afresh();
        EXPECT_TRUE(over.rgba == last.rgba) << c.what << ": drawn over the last frame, it differs from afresh";
    }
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
