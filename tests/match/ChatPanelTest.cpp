// The emote panel: it opens and shuts with the chat button, an emote shuts it and shows in the bubble, a press while
// an emote is on show does nothing, and a touch outside the open panel shuts it.
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/match/chat/ChatPanel.h"
#include "game/match/chat/ChatPanelBuilder.h"

namespace {

using golf::ChatPanel;

// Each test gets a world of its own holding one canvas with the built panel. The panel pointer
// belongs to that world and is valid only until the fixture is destroyed.
class ChatPanelTest : public ::testing::Test {
protected:
    // The order matters. Statics are cleared first because input and the log outlive a world, and
    // the canvas gets its 1920 by 1080 size before the panel is built on it, so that touches can
    // be given in pixels. The closing step runs one frame, so that a test starts with a panel that
    // has already been through an update.
    void SetUp() override {
        golf::test::ResetStatics(7);
        world.MakeCurrent();
        eng::Input::Install(world);
        world.BeginBuild();
        eng::GameObject& canvas = eng::ui::CreateCanvas(world, "Canvas");
        canvas.GetComponent<eng::ui::Canvas>()->SetScreenSize({1920, 1080});
        panel = &golf::ChatPanelBuilder::Build(canvas);
        world.EndBuild();
        world.Step(golf::test::kFrame);
    }
    void TearDown() override { testing_support::ResetGameStatics(); }
    // Counts whole-line matches, so a test can tell an action that ran once from one that ran
    // twice or not at all.
    int Logged(const std::string& line) const {
        int n = 0;
        for (const auto& l : eng::Log::Lines()) n += l.text == line;
        return n;
    }
    // Press and release each get a frame of their own, so the panel sees a button that goes down
    // and then up, not both in one step.
    void TouchAt(eng::Vector2 pixels) {
        eng::InputFeed::MouseDown(pixels);
        world.Step(golf::test::kFrame);
        eng::InputFeed::MouseUp(pixels);
        world.Step(golf::test::kFrame);
    }
    eng::Vector2 Inside() const { return panel->window->screenRect().center(); }
    // A fixed pixel that has to stay clear of the window's rectangle; moving or enlarging the
    // panel over it would break the touch tests.
    eng::Vector2 Outside() const { return {200, 900}; }

    eng::World world;
    ChatPanel* panel = nullptr;
};

TEST_F(ChatPanelTest, AnEmoteShutsThePanelAndShowsInTheBubbleOnce) {
    panel->ShowWindow();
    ASSERT_TRUE(panel->state);
    EXPECT_TRUE(panel->moveAnimator->IsTriggerSet("OpenPanel"));
    EXPECT_TRUE(panel->window->gameObject().activeSelf());
    panel->SendSmile(2);
    EXPECT_FALSE(panel->state);
    EXPECT_TRUE(panel->moveAnimator->IsTriggerSet("ClosePanel"));
    EXPECT_EQ(panel->smile->sprite, panel->chatItems[2].sprite);
    EXPECT_TRUE(panel->smile->enabled());
    EXPECT_FALSE(panel->window->gameObject().activeSelf()) << "a shut panel is off the screen";
    EXPECT_TRUE(panel->animator->IsTriggerSet("Show"));
    EXPECT_EQ(Logged("Show Smile"), 1);
    EXPECT_EQ(Logged("ShouldCloseWindow"), 1);
}

TEST_F(ChatPanelTest, AnEmotePressedWhileOneIsOnShowDoesNothingAndThePanelStaysOpen) {
    panel->ShowWindow();
    panel->SendSmile(1);
    ASSERT_FALSE(panel->state);
    // Puts the bubble's animator in the state that blocks a new emote. The panel is then opened
    // again, so the refused press is made on an open panel: emote 1 stays in the bubble and the
    // panel is not shut.
    panel->animator->Play("Smile");
    panel->ShowWindow();
    panel->SendSmile(3);
    EXPECT_TRUE(panel->state);
    EXPECT_EQ(panel->smile->sprite, panel->chatItems[1].sprite);
}

TEST_F(ChatPanelTest, ATouchOutsideTheOpenPanelShutsItAndOneInsideKeepsItOpen) {
    TouchAt(Outside());
    EXPECT_FALSE(panel->state);
    EXPECT_EQ(Logged("MoveWindowsStep1"), 0) << "no touch handling while the panel is shut";
    panel->ShowWindow();
    TouchAt(Inside());
    EXPECT_TRUE(panel->state);
    TouchAt(Outside());
    EXPECT_FALSE(panel->state);
    // Three touches were made but only the last one closes anything, so one line is expected: the
    // first found the panel shut and the second fell inside it.
    EXPECT_EQ(Logged("ShouldCloseWindow"), 1);
}

TEST_F(ChatPanelTest, AnEmoteNumberWithoutAnItemHasNoPicture) {
    // Items are numbered from 0, so the count itself is the first number past the end. The lookup
    // answers null there, and SetupSmile must cope with that null.
    EXPECT_EQ(panel->GetSelectedSmile(golf::ChatPanelBuilder::kEmotes), nullptr);
    ASSERT_NE(panel->GetSelectedSmile(0), nullptr);
    EXPECT_EQ(panel->GetSelectedSmile(0), &panel->chatItems[0]);
    panel->SetupSmile(golf::ChatPanelBuilder::kEmotes);
    EXPECT_FALSE(panel->smile->enabled()) << "the bubble stays empty";
    EXPECT_FALSE(panel->animator->IsTriggerSet("Show"));
}

}  // namespace
