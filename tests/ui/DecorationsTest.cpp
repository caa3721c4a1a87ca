/*
 * Runs small screen decorations, such as arrows, drifting clouds, a scrolled list and a mailbox,
 * in a simulated world and checks what each leaves visible, moving or logged. The tests move time
 * on with Seconds or Frames, and timed effects are checked just before and just after the moment
 * they are due. References a component needs are set in its AddComponentWith lambda, while flags
 * meant to change later are written straight to its fields. The cloud tests share a fixture that
 * seeds the random numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UiTestWorld.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/ui/ControlBuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ui/AnimateArrows.h"
#include "game/ui/AnimatePad.h"
#include "game/ui/EventFeedback.h"
#include "game/ui/ForceScroll.h"
#include "game/ui/GenerateClouds.h"
#include "game/ui/ResetStats.h"
#include "game/ui/VerifMailBox.h"
#include "game/ui/goOpener.h"
#include "game/ui/moveCloud.h"

namespace {

using eng::ui::Placement;

// Counts each object's own active flag, whatever the state of its parents. The arrows test depends
// on this: with the holder off, a count of 0 proves that the arrows themselves were switched off.
int Shown(const std::vector<eng::GameObject*>& objects) {
    int n = 0;
    for (auto* o : objects) n += o->activeSelf();
    return n;
}

TEST(AnimateArrows, ShowsTheArrowsHalfASecondApartAndHidesThemWhenDisabled) {
    golf::test::UiTestWorld t;
    auto& holder = eng::ui::CreateElement(*t.canvas, "Arrows");
    // The holder stays off until the arrows are made and handed over, so turning it on is the
    // moment the sequence is timed from.
    holder.SetActive(false);
    std::vector<eng::GameObject*> arrows;
    for (int i = 0; i < 4; ++i) {
        arrows.push_back(&eng::ui::CreateElement(holder, "Arrow"));
        arrows.back()->SetActive(false);
    }
    holder.AddComponentWith<golf::AnimateArrows>([&](golf::AnimateArrows& a) { a.Arrows = arrows; });
    holder.SetActive(true);
    EXPECT_EQ(Shown(arrows), 1);
    EXPECT_TRUE(arrows[0]->activeSelf());
    for (int lit = 2; lit <= 4; ++lit) {
        // A round lasts 0.51 s: at 0.45 s the next arrow must still be off, at 0.51 s on. The
        // extra 0.01 s adds up, so the third early check falls at 1.47 s, still before the 1.5 s
        // at which the last arrow is due.
        t.Seconds(0.45);
        EXPECT_EQ(Shown(arrows), lit - 1);
        t.Seconds(0.06);
        EXPECT_EQ(Shown(arrows), lit);
        EXPECT_TRUE(arrows[size_t(lit - 1)]->activeSelf());
    }
    holder.SetActive(false);
    EXPECT_EQ(Shown(arrows), 0);
}

TEST(AnimatePad, TheAnimatorsShakeFollowsTheFlagEveryFrame) {
    golf::test::UiTestWorld t;
    auto& pad = t.world.CreateObject("Pad");
    auto& animator = pad.AddComponent<eng::Animator>();
    auto& shake = pad.AddComponent<golf::AnimatePad>();
    // The flag is a plain field, so the animator's parameter is expected to follow on the next
    // frame and not at the assignment. The bool arrives there as the integer 1 or 0.
    shake.isShake = true;
    t.Frames(1);
    EXPECT_EQ(animator.GetInteger("ShakePad"), 1);
    shake.isShake = false;
    t.Frames(1);
    EXPECT_EQ(animator.GetInteger("ShakePad"), 0);
}

class CloudsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With a fixed seed the engine's random draws repeat from run to run, so a failure can be
        // reproduced.
        eng::Random::InitState(11);
        sky = &eng::ui::CreateElement(*t.canvas, "Sky");
        sky->AddComponentWith<golf::GenerateClouds>([](golf::GenerateClouds& g) {
            // The factory leaves its object without a parent and without a moveCloud. Clouds()
            // looks for that component among the sky's children, so the generator has to supply
            // both.
            g.clouds = {[](eng::World& w) -> eng::GameObject& {
                eng::GameObject& c = w.CreateObject("Cloud");
                c.AddComponent<eng::ui::RectTransform>();
                eng::ui::CreateElement(c, "Puff", Placement::At({0, 0}, {200, 80}));
                return c;
            }};
        });
    }
    // The destroyed() check leaves out a cloud that is marked for removal but still listed as a
    // child.
    std::vector<golf::moveCloud*> Clouds() const {
        std::vector<golf::moveCloud*> out;
        for (auto* child : sky->transform().children())
            if (auto* c = child->gameObject().GetComponent<golf::moveCloud>(); c && !child->gameObject().destroyed())
                out.push_back(c);
        return out;
    }

    golf::test::UiTestWorld t;
    eng::GameObject* sky = nullptr;
};

TEST_F(CloudsTest, TheFirstCloudComesAfterOneSecondAtTheLeftAtARandomHeightAndSpeed) {
    // The checks at 0.95 s and 1.05 s lie on either side of the one-second delay.
    t.Seconds(0.95);
    EXPECT_TRUE(Clouds().empty());
    t.Seconds(0.1);
    ASSERT_EQ(Clouds().size(), 1u);
    golf::moveCloud& cloud = *Clouds()[0];
    auto* rect = eng::ui::RectTransform::Of(cloud.gameObject());
    // One frame of movement at most since it was made.
    EXPECT_NEAR(rect->anchoredPosition.x, golf::GenerateClouds::kStartX, 1200 * 0.1f / 60 + 1e-3);
    EXPECT_GE(rect->anchoredPosition.y, golf::GenerateClouds::kMinY);
    EXPECT_LE(rect->anchoredPosition.y, golf::GenerateClouds::kMaxY);
    EXPECT_GE(cloud.speed, golf::GenerateClouds::kMinSpeed);
    EXPECT_LE(cloud.speed, golf::GenerateClouds::kMaxSpeed);
    EXPECT_EQ(cloud.transform().localScale(), eng::Vector3(1, 1, 1));
}

TEST_F(CloudsTest, CloudsKeepComingAtMostFiveSecondsApartWhileActiveAndStopWhenNot) {
    t.Seconds(1.05);
    size_t made = Clouds().size();
    // Clouds() counts the clouds present, not those ever made, so a cloud destroyed at the end of
    // its way would cancel out a new one in this comparison.
    for (int i = 0; i < 6; ++i) {
        t.Seconds(4.05);
        EXPECT_GT(Clouds().size(), made) << "no cloud within 4 seconds";
        made = Clouds().size();
    }
    // The 5 s spent inactive are longer than one of the windows above, so a sequence that kept
    // running would change the count. The 0.5 s after reactivation fall short of the first cloud's
    // delay.
    sky->SetActive(false);
    t.Seconds(5);
    sky->SetActive(true);
    t.Seconds(0.5);
    EXPECT_EQ(Clouds().size(), made) << "the sequence starts over, one second after enabling";
}

TEST(moveCloud, SlowsTowards800AndIsDestroyedOnceItPasses600) {
    golf::test::UiTestWorld t;
    auto& cloud = eng::ui::CreateElement(*t.canvas, "Cloud", Placement::At({-400, 100}, {200, 80}));
    auto& mover = cloud.AddComponent<golf::moveCloud>();
    mover.speed = 1;
    // The part of the remaining way to kTargetX covered in one frame. From -400 the first step is
    // 1200 * share, near 600 it is about 200 * share, which is why the steps shrink.
    const float share = golf::test::UiTestWorld::kFrame * mover.speed;
    auto* rect = eng::ui::RectTransform::Of(cloud);
    // The huge starting value lets the first step pass the check that each step is smaller than
    // the one before.
    float last = rect->anchoredPosition.x, lastStep = 1e9f;
    // The cloud is freed once destroyed: only the canvas is asked whether it is still there.
    for (int frames = 0; frames < 10000; ++frames) {
        t.Frames(1);
        // This has to stay ahead of the reads through rect, which points into the cloud. Leaving
        // here also keeps in last the position from before the final frame, needed after the loop.
        if (t.canvas->transform().childCount() == 0) break;
        const float step = rect->anchoredPosition.x - last;
        EXPECT_GT(step, 0);
        EXPECT_LT(step, lastStep) << "it slows as it nears 800";
        EXPECT_LT(rect->anchoredPosition.x, golf::moveCloud::kEndX);
        EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 100);
        last = rect->anchoredPosition.x;
        lastStep = step;
    }
    EXPECT_EQ(t.canvas->transform().childCount(), 0) << "never destroyed";
    // The frame that destroyed it moved it from below 600 to 600 or beyond, far short of 800.
    EXPECT_LT(last, golf::moveCloud::kEndX);
    // The final step can't be observed, so it is worked out again from last. With a share of 1/60,
    // a cloud last seen at 599 would go to 599 + 201 / 60 = 602.35.
    EXPECT_GE(last + (golf::moveCloud::kTargetX - last) * share, golf::moveCloud::kEndX);
}

TEST(goOpener, ShowsOnRequestHidesWhenDisabledAndLogsBoth) {
    golf::test::UiTestWorld t;
    auto& target = eng::ui::CreateElement(*t.canvas, "Consent");
    target.SetActive(false);
    auto& opener =
        t.world.CreateObject("Opener").AddComponentWith<golf::goOpener>([&](golf::goOpener& o) { o.goOpen = &target; });
    opener.OpenObject();
    EXPECT_TRUE(target.activeSelf());
    EXPECT_TRUE(eng::Log::Contains("We opened Object"));
    // Disabling the opener alone must hide its target, which sits on another object.
    opener.SetEnabled(false);
    EXPECT_FALSE(target.activeSelf());
    EXPECT_TRUE(eng::Log::Contains("We closed Object"));
}

TEST(ForceScroll, AListOpensAtItsTopEachTimeItIsEnabled) {
    golf::test::UiTestWorld t;
    auto& list = eng::ui::CreateScrollView(*t.canvas, "List", Placement::At({0, 0}, {600, 300}));
    // A list that fits its view has nothing to scroll, so twenty rows of height 100 go into one
    // 300 high.
    for (int i = 0; i < 20; ++i)
        eng::ui::CreateText(list.content->gameObject(), "Row", Placement::At({0, 0}, {0, 100}), "row");
    list.gameObject().AddComponentWith<golf::ForceScroll>([&](golf::ForceScroll& f) { f.scrollview = &list; });
    t.Frames(2);
    // Position 1 is the top and 0 the bottom. The list is sent to the bottom first, and that is
    // asserted, so the 1 found after reactivation can't be left over from the first opening.
    list.SetVerticalNormalizedPosition(0);
    ASSERT_NEAR(list.verticalNormalizedPosition(), 0, 1e-4);
    list.gameObject().SetActive(false);
    list.gameObject().SetActive(true);
    EXPECT_NEAR(list.verticalNormalizedPosition(), 1, 1e-4);
}

TEST(ResetStats, EnteringAStateClearsTheOpenAndCloseTriggers) {
    golf::test::UiTestWorld t;
    auto controller = std::make_shared<eng::AnimatorController>("StatsWindow");
    controller->AddState("Idle").AddState("Open");
    auto& window = t.world.CreateObject("Window");
    auto& animator = window.AddComponentWith<eng::Animator>([&](eng::Animator& a) { a.controller = controller; });
    window.AddComponent<golf::ResetStats>();
    t.Frames(1);
    animator.SetTrigger("open");
    animator.SetTrigger("close");
    // The control: it must survive the state change, so clearing every trigger would fail the
    // test.
    animator.SetTrigger("other");
    animator.Play("Open");
    EXPECT_FALSE(animator.IsTriggerSet("open"));
    EXPECT_FALSE(animator.IsTriggerSet("close"));
    EXPECT_TRUE(animator.IsTriggerSet("other"));
}

TEST(EventFeedback, LogsItsObjectBeingEnabledAndDisabled) {
    golf::test::UiTestWorld t;
    auto& object = t.world.CreateObject("Shop Panel");
    object.AddComponent<golf::EventFeedback>();
    EXPECT_TRUE(eng::Log::Contains("*** I Getting Enabled!!!: Shop Panel"));
    object.SetActive(false);
    EXPECT_TRUE(eng::Log::Contains("*** I am disabling!!!Shop Panel"));
}

TEST(VerifMailBox, ShowsTheListWhileItHoldsGiftsAndTheEmptyMarkerOtherwise) {
    golf::test::UiTestWorld t;
    auto& box = t.world.CreateObject("Mailbox").AddComponentWith<golf::VerifMailBox>([&](golf::VerifMailBox& v) {
        v.Content = &eng::ui::CreateElement(*t.canvas, "Content");
        v.ViewportMailbox = &eng::ui::CreateElement(*t.canvas, "Viewport");
        v.EmptyGift = &eng::ui::CreateElement(*t.canvas, "Empty");
    });
    t.Frames(1);
    EXPECT_FALSE(box.ViewportMailbox->activeSelf());
    EXPECT_TRUE(box.EmptyGift->activeSelf());
    eng::GameObject& gift = eng::ui::CreateElement(*box.Content, "Gift");
    t.Frames(1);
    EXPECT_TRUE(box.ViewportMailbox->activeSelf());
    EXPECT_FALSE(box.EmptyGift->activeSelf());
    eng::GameObject::Destroy(&gift);
    // Two frames, where the added gift needed one, because the destroyed gift may still be counted
    // during the first.
    t.Frames(2);
    EXPECT_FALSE(box.ViewportMailbox->activeSelf());
    EXPECT_TRUE(box.EmptyGift->activeSelf());
}

}  // namespace
