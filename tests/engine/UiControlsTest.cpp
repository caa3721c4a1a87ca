/*
 * Drives toggles, sliders, input fields and scroll views through simulated input and checks their
 * values, callbacks and what they show. Input is given through InputFeed or the test world's Tap
 * and Drag, a frame lets the controls react, and the results are read afterwards. Placements are
 * offsets from the middle of the screen while input uses screen pixels, so a control at {0, 0} is
 * hit at {960, 540}. Listeners collect each notification, so the tests can tell a changed value
 * from a reported one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using eng::Vector2;
using eng::ui::Placement;

TEST(UiControls, ToggleFlipsOnClickAndShowsItsCheckMark) {
    uitest::UiTestWorld ui;
    auto& t = eng::ui::CreateToggle(*ui.canvas, "Sound", Placement::At({0, 0}, {80, 80}));
    std::vector<bool> heard;
    t.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    ui.Tap({960, 540});
    ui.Tap({960, 540});
    t.SetIsOnWithoutNotify(true);
    // Two taps gave two notifications; the silent set added none, yet the check mark below must
    // show the new state.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(t.isOn());
    EXPECT_EQ(t.graphic->fadeAlpha(), 1);
    // A tap on a toggle that isn't interactable must neither flip it nor be remembered.
    t.interactable = false;
    ui.Tap({960, 540});
    EXPECT_TRUE(t.isOn());
}

TEST(UiControls, ToggleGroupKeepsOneOn) {
    struct Case {
        bool allowSwitchOff;
        std::vector<int> taps;  // toggle index tapped, in order
        // State of the three toggles after all taps. They start switched off, so in {0, 1} the
        // first tap turns toggle 0 on and the second moves the mark to toggle 1.
        std::vector<bool> finalOn;
    } cases[] = {
        {false, {0, 1}, {false, true, false}},
        {false, {0, 0}, {true, false, false}},  // the last one on stays on
        {true, {0, 0}, {false, false, false}},
        {false, {2, 1, 0}, {true, false, false}},
    };
    for (const Case& c : cases) {
        uitest::UiTestWorld ui;
        auto& group =
            ui.canvas->AddComponentWith<eng::ui::ToggleGroup>([&](auto& g) { g.allowSwitchOff = c.allowSwitchOff; });
        std::vector<eng::ui::Toggle*> toggles;
        for (int i = 0; i < 3; ++i) {
            toggles.push_back(&eng::ui::CreateToggle(*ui.canvas, "T", Placement::At({-300.0f + 300 * i, 0}, {80, 80})));
            toggles.back()->SetGroup(&group);
        }
        // The toggles were placed 300 apart around x = 960, which puts their centres at 660, 960
        // and 1260.
        for (int i : c.taps) ui.Tap({660.0f + 300 * i, 540});
        for (int i = 0; i < 3; ++i) EXPECT_EQ(toggles[i]->isOn(), c.finalOn[i]) << "toggle " << i;
    }
}

TEST(UiControls, SliderFollowsPressAndDrag) {
    struct Case {
        bool wholeNumbers;
        eng::ui::Slider::Direction direction;
        float pressX, releaseX;
        // Value = distance from the starting end / 400 * 10. A press at 820 gives 1.5, rounded to
        // 2 for whole numbers, and a release at 1030 gives 6.75, rounded to 7. From right to left,
        // 760 is the far end and gives 10, while 1500 lies beyond the start and is held at 0.
        float pressValue, finalValue;
    } cases[] = {
        {false, eng::ui::Slider::Direction::LeftToRight, 760, 1060, 0, 7.5f},
        {true, eng::ui::Slider::Direction::LeftToRight, 820, 1030, 2, 7},
        {false, eng::ui::Slider::Direction::RightToLeft, 760, 1500, 10, 0},
    };
    for (const Case& c : cases) {
        uitest::UiTestWorld ui;
        // Track 400 wide centred on the screen: x from 760 to 1160.
        auto& slider =
            eng::ui::CreateSlider(*ui.canvas, "Volume", Placement::At({0, 0}, {400, 40}), 0, 10, c.wholeNumbers);
        slider.direction = c.direction;
        auto& fill = *slider.fillRect;
        std::vector<float> heard;
        slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
        eng::InputFeed::MouseDown({c.pressX, 540});
        ui.Frame();
        EXPECT_FLOAT_EQ(slider.value(), c.pressValue);
        // The pointer drifts 20 pixels in y as well, which must not affect the value.
        eng::InputFeed::MouseMove({c.releaseX, 560});
        ui.Frame();
        eng::InputFeed::MouseUp({c.releaseX, 560});
        ui.Frame();
        EXPECT_FLOAT_EQ(slider.value(), c.finalValue);
        ASSERT_FALSE(heard.empty());
        EXPECT_FLOAT_EQ(heard.back(), c.finalValue);
        // Fill and knob follow the stored value, not the pointer: with whole numbers a release at
        // 1030 gives 7, so the fill is 280 wide and the knob stands at 1040.
        EXPECT_NEAR(fill.screenRect().width(), 400 * slider.normalizedValue(), 1e-3);
        // The search by name is clear because each case has a world of its own with one slider.
        float knob = eng::GameObject::Find("Handle")->GetComponent<eng::ui::RectTransform>()->screenPosition().x;
        EXPECT_NEAR(knob,
                    c.direction == eng::ui::Slider::Direction::LeftToRight ? 760 + 400 * slider.normalizedValue()
                                                                           : 1160 - 400 * slider.normalizedValue(),
                    1e-3);
    }
}

class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        field = &eng::ui::CreateInputField(*ui.canvas, "Name", Placement::At({0, 0}, {600, 100}), "Your name", 5);
        field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
        // Something to press outside the field; its centre is at {960, 840} on the screen.
        eng::ui::CreateImage(*ui.canvas, "Elsewhere", Placement::At({0, 300}, {200, 100}));
    }
    void Type(const char* text) {
        eng::InputFeed::Type(text);
        ui.Frame();
    }
    std::vector<std::string> changes, ended;  // before the world, so they outlive its listeners
    uitest::UiTestWorld ui;
    eng::ui::InputField* field = nullptr;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndRespectsTheLimit) {
    Type("ignored");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->placeholder->fadeAlpha(), 1);
    ui.Tap({960, 540});
    EXPECT_TRUE(field->isFocused());
    Type("Zoë");
    // The field has room for two more characters, so the z is dropped.
    Type("xyz");
    EXPECT_EQ(field->text(), "Zoëxy");  // five characters, the ë counting as one
    EXPECT_EQ(field->textComponent->text, "Zoëxy");
    EXPECT_EQ(field->placeholder->fadeAlpha(), 0);
    Type("\b\b");
    EXPECT_EQ(field->text(), "Zoë");
    // One notification per character, even when several arrive in one frame. The dropped z changed
    // nothing and so left no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"Z", "Zo", "Zoë", "Zoëx", "Zoëxy", "Zoëx", "Zoë"}));
    EXPECT_TRUE(ended.empty());
}

TEST_F(InputFieldTest, EditEndsOnReturnOrAPressElsewhere) {
    ui.Tap({960, 540});
    // The line break ends the edit, and the rest of the same input is thrown away because the
    // field has lost focus by then.
    Type("ab\ncd");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_FALSE(field->isFocused());
    ui.Tap({960, 540});
    // Typing after a new focus adds to the old text, which makes "abc".
    Type("c");
    ui.Tap({960, 840});
    EXPECT_FALSE(field->isFocused());
    Type("d");
    EXPECT_EQ(ended, (std::vector<std::string>{"ab", "abc"}));
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(InputFieldTest, SettingTheSameTextNotifiesNoOne) {
    // A listener that filters the text and writes it back must not loop.
    field->onValueChanged.AddListener([&](const std::string& s) {
        std::string kept;
        for (char ch : s)
            if (ch != '!') kept += ch;
        field->SetText(kept);
    });
    ui.Tap({960, 540});
    Type("a!");
    EXPECT_EQ(field->text(), "a");
    // Typing a gives "a", which the filter writes back unchanged, so it ends there. Typing ! gives
    // "a!"; the filter sets "a", which notifies once more, and this time the filter changes
    // nothing and the chain stops.
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "a!", "a"}));
}

class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A viewport 400x300 at the screen centre (x 760..1160, y 390..690) over twelve rows of 100.
        scroll = &eng::ui::CreateScrollView(*ui.canvas, "List", Placement::At({0, 0}, {400, 300}));
        for (int i = 0; i < 12; ++i)
            eng::ui::CreateText(*eng::GameObject::Find("Content"), "Row" + std::to_string(i),
                                Placement::At({0, 0}, {0, 100}), "row");
        ui.Frame();
        // Added after the first frame, so heard holds just what a test causes and nothing from the
        // initial layout.
        scroll->onValueChanged.AddListener([&](Vector2 v) { heard.push_back(v.y); });
    }
    std::vector<float> heard;
    uitest::UiTestWorld ui;
    eng::ui::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, StartsAtTheTopAndDragScrollsWithinBounds) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // Each drag goes on from where the last one ended. Twelve rows make 1200 units, of which 900
    // are hidden: 450 up moves from 1 to 0.5, 225 down goes back to 0.75, and the two long drags
    // stop at the ends, 0 and 1.
    struct Case {
        float dragY;  // finger movement in pixels, up positive
        float after;
    } cases[] = {{450, 0.5f}, {-225, 0.75f}, {2000, 0}, {-5000, 1}};
    for (const Case& c : cases) {
        ui.Drag({960, 540}, {960, 540 + c.dragY}, 3);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.after, 1e-4) << c.dragY;
        EXPECT_FALSE(scroll->dragging());
    }
    EXPECT_NEAR(heard.back(), 1, 1e-4);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
    scroll->SetVerticalNormalizedPosition(0.2f);
    auto* content = scroll->content;
    // 900 hidden units, 20% from the bottom: the content's bottom sits 180 below the viewport's.
    EXPECT_NEAR(content->screenRect().min.y, 390 - 180, 1e-3);
    // Values outside 0 to 1 are held at the nearest end.
    scroll->SetVerticalNormalizedPosition(3);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, ButtonsInTheListLoseTheirClickToAScroll) {
    int clicks = 0;
    // In place of the second row: 590..690 is the first row, the button covers 490..590.
    eng::GameObject::Destroy(eng::GameObject::Find("Row1"));
    auto& row = eng::ui::CreateButton(*eng::GameObject::Find("Content"), "Button", Placement::At({0, 0}, {0, 100}),
                                      "Row", [&] { ++clicks; });
    row.transform().SetSiblingIndex(1);
    ui.Frame();
    // The press lands on the button, but the finger then travels 160 pixels, so the list takes
    // over the gesture and the release must not count as a click.
    ui.Drag({960, 540}, {960, 700}, 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
    // Back at the top the button lies under {960, 540} again. The click that follows shows that
    // the button works, so the zero above came from the drag.
    scroll->SetVerticalNormalizedPosition(1);
    ui.Tap({960, 540});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
