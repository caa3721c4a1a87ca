/*
 * Checks popups, navigation, views and scene loading as a game would use them: by name, through
 * shared access points, with input and frames in between. Popups are built on the canvas, found
 * and shown by name, and written to a shared record when they appear, which the tests read to
 * check content and order. Navigation objects each hold one current node but are searched together
 * when a test goes to a node. Effects of input, delays and scene loads are checked after running
 * frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/core/Log.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/kit/KitBuilder.h"
#include "engine/ui/kit/Navigation.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Popups.h"
#include "engine/ui/kit/SceneLoader.h"
#include "engine/ui/kit/View.h"

namespace {

using eng::ui::Navigation;
using eng::ui::Popup;
using eng::ui::Popups;
using Strings = std::vector<std::string>;

class UiKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        // The record of shown popups is shared by the whole program, so entries of an earlier test
        // would upset the sizes and indexes checked here.
        Popups::ClearShown();
    }
    // The object must exist, as the result of Find is used at once. The tests run a frame after
    // showing a popup, so its layout is settled before the centre is read.
    eng::Vector2 CentreOf(const char* path) {
        return eng::ui::RectTransform::Of(*eng::GameObject::Find(path))->screenRect().center();
    }
    uitest::UiTestWorld ui;
};

TEST_F(UiKitTest, PopupsByNameWithLabelsAndAShownRecord) {
    eng::ui::CreatePopup(*ui.canvas, eng::ui::PopupDesc("Popup2").Labels({"Title", "Message"}).Images(1));
    eng::ui::CreatePopup(*ui.canvas, eng::ui::PopupDesc("OutOfBounds").Labels({"line"}));
    EXPECT_EQ(Popups::Get("Missing"), nullptr);
    EXPECT_FALSE(Popups::Show("Missing", {"x"}));

    Popup* p = Popups::Get("Popup2");
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isVisible());
    p->SetLabels({"Cash Added!", "You just added 25,000 Cash"});
    p->SetImage(0, "coins");
    p->Show();
    EXPECT_TRUE(Popups::Show("OutOfBounds", {"Penalty: +1 Shot"}));
    EXPECT_TRUE(p->isVisible());

    // The failed Show of "Missing" left no entry. This is an ASSERT because the lines below index
    // into the record.
    ASSERT_EQ(Popups::Shown().size(), 2u);
    EXPECT_EQ(Popups::Shown()[0].name, "Popup2");
    // The labels were set before Show, and the record has them as they were when the popup
    // appeared.
    EXPECT_EQ(Popups::Shown()[0].labels, (Strings{"Cash Added!", "You just added 25,000 Cash"}));
    EXPECT_EQ(Popups::Shown()[0].images, Strings{"coins"});
    EXPECT_EQ(Popups::Shown()[1].labels, Strings{"Penalty: +1 Shot"});
    EXPECT_EQ(Popups::Visible().size(), 2u);
}

TEST_F(UiKitTest, PopupButtonsRunTheirActionAndClose) {
    int retries = 0;
    eng::ui::CreatePopup(
        *ui.canvas,
        eng::ui::PopupDesc("Confirm").Labels({"Sure?"}).Button("Retry", [&] { ++retries; }).Button("Cancel"));
    Popups::Show("Confirm");
    ui.Frame();
    // Buttons are named by the order in which they were added: Button0 is Retry, Button1 is
    // Cancel.
    ui.Tap(CentreOf("Button0"));
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(Popups::Get("Confirm")->isVisible());
    Popups::Show("Confirm");
    ui.Frame();
    ui.Tap(CentreOf("Button1"));
    // Cancel was given no action, so it closes the popup and the count stays at 1.
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(Popups::Get("Confirm")->isVisible());
}

TEST_F(UiKitTest, AnOpenPopupBlocksWhatLiesBelow) {
    int clicks = 0;
    eng::ui::CreateButton(*ui.canvas, "Play", eng::ui::Placement::At({0, 0}, {200, 100}), "Play", [&] { ++clicks; });
    // Built after the button and larger than it, so the popup covers the whole button while it is
    // open.
    eng::ui::CreatePopup(*ui.canvas, eng::ui::PopupDesc("Popup1").Labels({"a", "b"}).Size({400, 300}));
    Popups::Show("Popup1");
    ui.Tap({960, 540});
    EXPECT_EQ(clicks, 0);
    Popups::Get("Popup1")->Hide();
    ui.Tap({960, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiKitTest, QueuedPopupsWaitTheirTurn) {
    eng::ui::CreatePopup(*ui.canvas, eng::ui::PopupDesc("A").Labels({""}).Queued());
    eng::ui::CreatePopup(*ui.canvas, eng::ui::PopupDesc("B").Labels({""}).Queued());
    eng::ui::CreatePopup(*ui.canvas, eng::ui::PopupDesc("Free").Labels({""}));
    Popups::Show("A", {"first"});
    Popups::Show("B", {"second"});
    Popups::Show("Free", {"now"});
    // A takes the queue's single place, so B has to wait, while Free was not made queued and
    // appears at once.
    EXPECT_FALSE(Popups::Get("B")->isVisible());
    EXPECT_TRUE(Popups::Get("Free")->isVisible());
    Popups::Get("A")->Hide();
    EXPECT_TRUE(Popups::Get("B")->isVisible());
    Strings order;
    for (auto& s : Popups::Shown()) order.push_back(s.name + ":" + s.labels[0]);
    // B is recorded when it appears, not when it was asked for. It comes up as A is hidden, and so
    // stands after Free.
    EXPECT_EQ(order, (Strings{"A:first", "Free:now", "B:second"}));
}

TEST_F(UiKitTest, NavigationMovesBetweenNodesAndGoesBack) {
    auto& screen = eng::ui::CreateNavigation(*ui.canvas, "Play", {"PlayNode", "FinishNode", "FailNode"}, "PlayNode");
    // Has no starting node, so it adds nothing to the active nodes until ShopNode is opened.
    auto& menu = eng::ui::CreateNavigation(*ui.canvas, "Menu", {"ShopNode", "FreeStuff"});
    ui.Frame();
    struct Step {
        const char* go;  // "<" for back
        bool moved;
        Strings active;
    } steps[] = {
        {nullptr, true, {"PlayNode"}},
        {"FinishNode", true, {"FinishNode"}},
        {"NoSuchNode", false, {"FinishNode"}},
        {"ShopNode", true, {"FinishNode", "ShopNode"}},
        {"FailNode", true, {"FailNode", "ShopNode"}},
        {"<", true, {"FinishNode", "ShopNode"}},
        {"<", true, {"PlayNode", "ShopNode"}},
        {"<", false, {"PlayNode", "ShopNode"}},
    };
    for (const Step& s : steps) {
        if (s.go) {
            // GoTo finds the navigation that owns the node and leaves the other one alone. Back
            // works on screen's own history: Play, Finish, Fail can be undone twice, the third
            // call returns false, and ShopNode stays open throughout.
            bool moved = std::string(s.go) == "<" ? screen.Back() : Navigation::Instance().GoTo(s.go);
            EXPECT_EQ(moved, s.moved) << s.go;
        }
        EXPECT_EQ(Navigation::Instance().ActiveNodes(), s.active) << (s.go ? s.go : "start");
    }
    EXPECT_EQ(menu.currentNode(), "ShopNode");
    EXPECT_TRUE(Navigation::Instance().IsActive("PlayNode"));
    EXPECT_FALSE(Navigation::Instance().IsActive("FailNode"));
}

TEST_F(UiKitTest, EscapeClosesThePopupFirstThenGoesBack) {
    eng::ui::CreateNavigation(*ui.canvas, "Menu", {"Main", "Settings"}, "Main");
    eng::ui::CreatePopup(*ui.canvas, eng::ui::PopupDesc("Popup1").Labels({"hi"}));
    ui.Frame();
    Navigation::Instance().GoTo("Settings");
    Popups::Show("Popup1");
    eng::InputFeed::KeyPress(eng::KeyCode::Escape);
    ui.Frame(2);
    EXPECT_FALSE(Popups::Get("Popup1")->isVisible());
    // The first Escape was used up by the popup, so the navigation must not have moved yet.
    EXPECT_EQ(Navigation::Instance().ActiveNodes(), Strings{"Settings"});
    eng::InputFeed::KeyPress(eng::KeyCode::Escape);
    ui.Frame(2);
    EXPECT_EQ(Navigation::Instance().ActiveNodes(), Strings{"Main"});
}

TEST_F(UiKitTest, ViewsHideAfterTheirClosingAnimation) {
    auto& view = eng::ui::CreateView(*ui.canvas, "Panel", eng::ui::Placement::Stretch(), true);
    view.hideDelay = 0.25f;
    int hidden = 0;
    view.onHidden.AddListener([&] { ++hidden; });
    ui.Frame();
    view.Hide();
    // The view counts as hidden at once, but its object stays active until the delay has passed,
    // which leaves time for the closing animation.
    EXPECT_FALSE(view.isVisible());
    EXPECT_TRUE(view.gameObject().activeSelf());
    ui.Frame(14);  // 0.233 s
    EXPECT_TRUE(view.gameObject().activeSelf());
    // Now 16 frames, or 0.267 s, have passed, just over the delay of 0.25 s.
    ui.Frame(2);
    EXPECT_FALSE(view.gameObject().activeSelf());
    EXPECT_EQ(hidden, 1);
    view.Show();
    view.Hide();
    view.Show();  // shown again before the hide finished: it stays
    // Half a second is twice the delay, so a hide left pending by the middle call would have taken
    // effect by now.
    ui.Frame(30);
    EXPECT_TRUE(view.isVisible());
}

TEST_F(UiKitTest, SceneLoaderLoadsRegisteredScenesOnly) {
    eng::World::RegisterScene("UiKitTestMenu", [](eng::World& w) { w.CreateObject("MenuRoot"); });
    // Empties the log so that the name found below must come from this failed load.
    eng::Log::Clear();
    EXPECT_FALSE(eng::ui::SceneLoader::Load("NoSuchScene"));
    EXPECT_TRUE(eng::Log::Contains("NoSuchScene"));
    EXPECT_TRUE(eng::ui::SceneLoader::Load("UiKitTestMenu"));
    // The result of Load says that the scene is known; the new scene is looked for after a frame
    // has run.
    ui.Frame();
    EXPECT_EQ(ui.world->activeScene(), "UiKitTestMenu");
    EXPECT_NE(eng::GameObject::Find("MenuRoot"), nullptr);
    // Loads the scene that is already active, which must work like any other load and report its
    // end through the returned handle.
    auto load = eng::ui::SceneLoader::LoadAsync("UiKitTestMenu");
    ASSERT_NE(load, nullptr);
    ui.Frame(3);
    EXPECT_TRUE(load->isDone);
}

}  // namespace
