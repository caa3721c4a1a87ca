/*
 * Drives the UI event system with simulated mouse and touch input and checks which element
 * receives which event, and in what order. Input is fed through the Drag and Tap helpers or
 * directly through InputFeed, and is handled when a frame runs. Handlers on the elements then
 * append to one shared log, which the tests compare with the expected sequence; buttons report
 * through a counter instead. Points are screen positions, and an element placed at offset zero on
 * the canvas is centred on (960, 540).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using eng::Vector2;
using eng::ui::Placement;
using eng::ui::PointerEventData;

// Shared by the recording components and longer-lived than a fixture, so it has to be emptied
// before each sequence that is compared.
std::vector<std::string> gLog;

// Writes every event it receives as "event:object".
class Recorder : public eng::Component,
                 public eng::ui::IPointerDownHandler,
                 public eng::ui::IPointerUpHandler,
                 public eng::ui::IPointerClickHandler,
                 public eng::ui::IBeginDragHandler,
                 public eng::ui::IDragHandler,
                 public eng::ui::IEndDragHandler {
public:
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData& e) override {
        Note("begin");
        beginAt = e.position;
        pressedAt = e.pressPosition;
    }
    void OnDrag(PointerEventData& e) override {
        Note("drag");
        // Adds up the moves so that a test can compare the sum with the whole distance, which
        // exposes a lost or doubled step.
        dragged += e.delta;
        EXPECT_EQ(e.pointerDrag, &gameObject());
    }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void Note(const char* what) { gLog.push_back(std::string(what) + ":" + gameObject().name()); }

    Vector2 beginAt{0, 0}, pressedAt{0, 0}, dragged{0, 0};
};

// Only takes clicks, so a drag over it must not count as one.
class ClickOnly : public eng::Component, public eng::ui::IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { gLog.push_back("click:" + gameObject().name()); }
};

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override { gLog.clear(); }
    Recorder& Target(eng::GameObject& parent, const char* name, const Placement& p) {
        return eng::ui::CreateImage(parent, name, p).gameObject().AddComponent<Recorder>();
    }
    uitest::UiTestWorld ui;
};

TEST_F(EventSystemTest, DragRoutesBeginDragEndToThePressedElementAndClicksNot) {
    Recorder& pad = Target(*ui.canvas, "Pad", Placement::At({0, 0}, {200, 200}));
    // Starts on the pad, ends far outside it: the drag stays with the pad.
    ui.Drag({960, 540}, {960 - 400, 540 - 300}, 5);
    // Five steps over (-400, -300) are (-80, -60) each. The first step already crosses the drag
    // threshold, so begin and the first drag come from the same step, at (880, 480), and the five
    // deltas add up to the full distance. Up comes before end, and no click follows.
    std::vector<std::string> want = {"down:Pad", "begin:Pad", "drag:Pad", "drag:Pad", "drag:Pad",
                                     "drag:Pad", "drag:Pad",  "up:Pad",   "end:Pad"};
    EXPECT_EQ(gLog, want);
    EXPECT_EQ(pad.pressedAt, (Vector2{960, 540}));
    EXPECT_EQ(pad.beginAt, (Vector2{880, 480}));
    EXPECT_EQ(pad.dragged, (Vector2{-400, -300}));
}

TEST_F(EventSystemTest, ClickNeedsReleaseOverThePressedElementAndNoDrag) {
    struct Case {
        const char* what;
        Vector2 release;
        std::vector<std::string> want;
    } cases[] = {
        {"release in place", {960, 540}, {"down:Pad", "up:Pad", "click:Pad"}},
        {"small move under the threshold", {966, 545}, {"down:Pad", "up:Pad", "click:Pad"}},
        {"a drag beyond the threshold", {1040, 540}, {"down:Pad", "begin:Pad", "drag:Pad", "up:Pad", "end:Pad"}},
    };
    // The pad covers x from 760 to 1160, so the last release at 1040 is still over it: the drag
    // alone suppresses the click. The small move of (6, 5) is about 7.8 long and starts no drag.
    Target(*ui.canvas, "Pad", Placement::At({0, 0}, {400, 400}));
    for (const Case& c : cases) {
        gLog.clear();
        ui.Drag({960, 540}, c.release, 1);
        EXPECT_EQ(gLog, c.want) << c.what;
    }
}

TEST_F(EventSystemTest, ReleaseOffAnElementWithoutDragHandlerIsNoClick) {
    eng::ui::CreateImage(*ui.canvas, "Card", Placement::At({0, 0}, {100, 100})).gameObject().AddComponent<ClickOnly>();
    // The card reaches only to x = 1010, so the release at 1300 is outside it. It handles nothing
    // but clicks, so any entry in the log would be a wrong click; the tap afterwards proves that
    // the card can be clicked.
    ui.Drag({960, 540}, {1300, 540}, 3);
    EXPECT_TRUE(gLog.empty());
    ui.Tap({960, 540});
    EXPECT_EQ(gLog, std::vector<std::string>{"click:Card"});
}

TEST_F(EventSystemTest, TopmostTargetTakesThePointer) {
    // Each later row changes one setting of the first, so a failure points at one rule.
    struct Case {
        const char* what;
        int backSort, frontSort;
        bool frontBlocks, frontRaycastTarget, frontActive, frontInWorld;
        const char* want;
    } cases[] = {
        {"later sibling is on top", 0, 0, true, true, true, false, "click:Front"},
        {"higher canvas sort order wins over drawing order", 5, 0, true, true, true, false, "click:Back"},
        {"canvas group that blocks no raycasts lets the pointer through", 0, 0, false, true, true, false, "click:Back"},
        {"a graphic that is no raycast target is skipped", 0, 0, true, false, true, false, "click:Back"},
        {"an inactive element is skipped", 0, 0, true, true, false, false, "click:Back"},
        {"a world-space canvas takes no pointer", 0, 0, true, true, true, true, "click:Back"},
    };
    for (const Case& c : cases) {
        // A world of its own for each case keeps the canvases of earlier cases from covering the
        // tapped point.
        uitest::UiTestWorld local;
        gLog.clear();
        auto& backCanvas = eng::ui::CreateCanvas(*local.world, "BackCanvas", c.backSort);
        auto& frontCanvas = eng::ui::CreateCanvas(*local.world, "FrontCanvas", c.frontSort);
        eng::ui::CreateImage(backCanvas, "Back", Placement::At({0, 0}, {300, 300}))
            .gameObject()
            .AddComponent<ClickOnly>();
        auto& front = eng::ui::CreateImage(frontCanvas, "Front", Placement::At({50, 0}, {300, 300}));
        front.gameObject().AddComponent<ClickOnly>();
        front.raycastTarget = c.frontRaycastTarget;
        frontCanvas.AddComponentWith<eng::ui::CanvasGroup>([&](auto& g) { g.blocksRaycasts = c.frontBlocks; });
        front.gameObject().SetActive(c.frontActive);
        if (c.frontInWorld)
            frontCanvas.GetComponent<eng::ui::Canvas>()->renderMode = eng::ui::Canvas::RenderMode::WorldSpace;
        // Back spans x from 810 to 1110 and Front from 860 to 1160, so x = 1000 lies on both and
        // the settings alone decide which one is clicked.
        local.Tap({1000, 540});
        EXPECT_EQ(gLog, std::vector<std::string>{c.want}) << c.what;
    }
}

TEST_F(EventSystemTest, EventsClimbToTheFirstHandlerUpTheChain) {
    Target(*ui.canvas, "Panel", Placement::At({0, 0}, {600, 600}));
    auto& panel = *eng::GameObject::Find("Panel");
    eng::ui::CreateImage(panel, "Icon", Placement::At({0, 0}, {100, 100}));  // hit first, handles nothing
    // The icon covers the tapped point but has no handler, so down, up and click all go to its
    // parent, the nearest ancestor that has one.
    ui.Tap({960, 540});
    std::vector<std::string> want = {"down:Panel", "up:Panel", "click:Panel"};
    EXPECT_EQ(gLog, want);
}

TEST_F(EventSystemTest, ButtonsClickOnlyWhileInteractable) {
    struct Case {
        const char* what;
        bool interactable, groupInteractable, enabled;
        int clicks;
    } cases[] = {
        {"interactable", true, true, true, 1},
        {"not interactable", false, true, true, 0},
        {"group not interactable", true, false, true, 0},
        {"button disabled", true, true, false, 0},
    };
    for (const Case& c : cases) {
        uitest::UiTestWorld local;
        int clicks = 0;
        auto& group = eng::ui::CreateElement(*local.canvas, "Group");
        group.AddComponentWith<eng::ui::CanvasGroup>([&](auto& g) { g.interactable = c.groupInteractable; });
        auto& button = eng::ui::CreateButton(group, "Ok", Placement::At({0, 0}, {200, 100}), "OK", [&] { ++clicks; });
        button.interactable = c.interactable;
        button.SetEnabled(c.enabled);
        local.Tap({960, 540});
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // A button that refuses clicks must also report itself as disabled, whether the cause is
        // its own flag, its group or the component being switched off.
        EXPECT_EQ(button.state() == eng::ui::Selectable::State::Disabled, c.clicks == 0) << c.what;
    }
}

TEST_F(EventSystemTest, PressAndReleaseBetweenTwoFramesStillClick) {
    int clicks = 0;
    eng::ui::CreateButton(*ui.canvas, "Ok", Placement::At({0, 0}, {200, 100}), "OK", [&] { ++clicks; });
    eng::InputFeed::MouseDown({960, 540});
    eng::InputFeed::MouseUp({960, 540});
    // Both changes arrive before this frame, yet they are shown one per frame: this one sees only
    // the press, the next one the release, and the click comes with the release.
    ui.Frame();
    EXPECT_EQ(clicks, 0);
    ui.Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TwoFingersDragTwoElementsApart) {
    // The elements are centred on x = 460 and x = 1460, where the two fingers go down. Each finger
    // id has its own pointer with its own drag target.
    Recorder& left = Target(*ui.canvas, "Left", Placement::At({-500, 0}, {200, 200}));
    Recorder& right = Target(*ui.canvas, "Right", Placement::At({500, 0}, {200, 200}));
    eng::InputFeed::TouchDown(3, {460, 540});
    eng::InputFeed::TouchDown(7, {1460, 540});
    ui.Frame();
    EXPECT_EQ(eng::Input::touchCount(), 2);
    eng::InputFeed::TouchMove(3, {460, 640});
    eng::InputFeed::TouchMove(7, {1460, 340});
    ui.Frame();
    ASSERT_NE(ui.events->Pointer(7), nullptr);
    EXPECT_TRUE(ui.events->Pointer(7)->dragging);
    eng::InputFeed::TouchUp(3, {460, 640});
    eng::InputFeed::TouchUp(7, {1460, 340});
    ui.Frame();
    EXPECT_EQ(left.dragged, (Vector2{0, 100}));
    EXPECT_EQ(right.dragged, (Vector2{0, -200}));
    EXPECT_EQ(ui.events->Pointer(7), nullptr);
}

TEST_F(EventSystemTest, PointerOverUiQuery) {
    // The bar hangs from the top edge of a 1920 by 1080 screen and covers y from 980 to 1080, so
    // 985 is on it and 979 just below it.
    eng::ui::CreateImage(*ui.canvas, "Bar", Placement::Anchored({0.5f, 1}, {0, 0}, {1920, 100}));
    struct Case {
        Vector2 at;
        bool over;
    } cases[] = {{{960, 1050}, true}, {{960, 979}, false}, {{10, 985}, true}, {{960, 540}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(ui.events->IsPointerOverGameObject(c.at), c.over) << c.at.x << "," << c.at.y;
        eng::InputFeed::MouseMove(c.at);
        ui.Frame();
        EXPECT_EQ(ui.events->IsPointerOverGameObject(), c.over);
    }
}

TEST_F(EventSystemTest, DestroyedPressTargetIsForgotten) {
    auto& pad = Target(*ui.canvas, "Pad", Placement::At({0, 0}, {200, 200}));
    eng::InputFeed::MouseDown({960, 540});
    ui.Frame();
    eng::GameObject::Destroy(&pad.gameObject());
    ui.Frame();
    // This move is long enough to start a drag on a living target; with the pad gone, neither
    // begin, drag, up nor end may be logged.
    eng::InputFeed::MouseMove({1200, 540});
    ui.Frame();
    eng::InputFeed::MouseUp({1200, 540});
    ui.Frame();
    EXPECT_EQ(gLog, std::vector<std::string>{"down:Pad"});
}

// A scene reload frees the pressed element and builds a new one in its place within one frame: the old press
// must not reach the newcomer, whatever memory it was given.
TEST_F(EventSystemTest, PressOnAFreedElementNeverReachesItsReplacement) {
    auto& pad = Target(*ui.canvas, "Pad", Placement::At({0, 0}, {200, 200}));
    eng::InputFeed::MouseDown({960, 540});
    ui.Frame();
    ui.world->DestroyImmediate(&pad.gameObject());
    // The newcomer has the same place and the same handlers, so a press matched by position would
    // show as up:NewPad and click:NewPad.
    Target(*ui.canvas, "NewPad", Placement::At({0, 0}, {200, 200}));
    eng::InputFeed::MouseUp({960, 540});
    ui.Frame();
    EXPECT_EQ(gLog, std::vector<std::string>{"down:Pad"});
}

}  // namespace

namespace {

TEST(EventSystemInstall, InstallingTwiceKeepsOneHookOfEach) {
    uitest::UiTestWorld ui;
    eng::Input::Install(*ui.world);
    // The test world already carries an event system, so Install has to hand back that one instead
    // of adding another.
    EXPECT_EQ(&eng::ui::EventSystem::Install(*ui.world), ui.events);
    int clicks = 0;
    eng::ui::CreateButton(*ui.canvas, "Ok", eng::ui::Placement::At({0, 0}, {200, 100}), "OK", [&] { ++clicks; });
    eng::InputFeed::MouseDown({960, 540});
    ui.Frame();
    EXPECT_TRUE(eng::Input::GetMouseButtonDown(0));  // a second input hook would have taken the press away
    eng::InputFeed::MouseUp({960, 540});
    ui.Frame();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
