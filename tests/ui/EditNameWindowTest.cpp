/*
 * Drives the name popup by setting its field's text and clicking confirm, then checks the button,
 * the stored preference, the name label and the names given to the backend. The fixture does the
 * wiring itself: a text change calls NameWasChanged, which filters the text and may enable
 * confirm, and a click calls ChangeNamePressed, which stores, shows and sends the name or refuses
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlBuilder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/KitBuilder.h"
#include "engine/ui/kit/View.h"
#include "game/backend/BackendManager.h"
#include "game/ui/EditNameWindow.h"

namespace {

using eng::ui::Placement;

class NamesSent : public golf::BackendManager {
public:
    // The callback is dropped, so whatever a caller leaves to it doesn't run in these tests.
    void UpdateDisplayName(const std::string& name, std::function<void()>) override { sent.push_back(name); }
    std::vector<std::string> sent;
};

class EditNameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The static pointer refers to a member of this fixture, so TearDown has to clear it;
        // otherwise it would dangle once the test object is gone.
        golf::BackendManager::instance = &backend;
        popup = &eng::ui::CreateView(*t.canvas, "EditName");
        input = &eng::ui::CreateInputField(popup->gameObject(), "NameInput", Placement::At({0, 0}, {600, 100}));
        confirm = &eng::ui::CreateButton(popup->gameObject(), "Confirm", Placement::At({0, -200}, {300, 100}), "OK");
        shownName = &eng::ui::CreateText(*t.canvas, "Name", Placement::At({0, 400}, {600, 100}), "Guest");
        editor = &popup->gameObject().AddComponentWith<golf::EditNameWindow>([&](golf::EditNameWindow& e) {
            e.nameInputField = input;
            e.confirmButton = confirm;
            e.popUpWindow = popup;
            e._firstName = shownName;
        });
        input->onValueChanged.AddListener([this](const std::string&) { editor->NameWasChanged(); });
        confirm->onClick.AddListener([this] { editor->ChangeNamePressed(); });
        popup->Show();
        t.Frames(1);
    }
    void TearDown() override { golf::BackendManager::instance = nullptr; }
    void Type(const std::string& text) { input->SetText(text); }

    golf::test::UiTestWorld t;
    NamesSent backend;
    eng::ui::View* popup = nullptr;
    eng::ui::InputField* input = nullptr;
    eng::ui::Button* confirm = nullptr;
    eng::ui::Text* shownName = nullptr;
    golf::EditNameWindow* editor = nullptr;
};

TEST_F(EditNameWindowTest, EachOpeningStartsWithConfirmDisabled) {
    EXPECT_FALSE(confirm->interactable);
    // Confirm is enabled first, so that finding it disabled after the reopening proves that
    // opening resets it.
    Type("Ann");
    ASSERT_TRUE(confirm->interactable);
    popup->Hide();
    t.Frames(1);
    popup->Show();
    t.Frames(1);
    EXPECT_FALSE(confirm->interactable);
}

TEST_F(EditNameWindowTest, TypedNameIsFilteredBackIntoTheFieldAndEnablesConfirm) {
    // Two spaces become one and the exclamation mark goes: 9 characters in, 7 out.
    Type("Ann  Lee!");
    EXPECT_EQ(input->text(), "Ann Lee");
    EXPECT_TRUE(confirm->interactable);
}

TEST_F(EditNameWindowTest, FifteenCharactersOrNothingLeftDoNotEnableConfirm) {
    // The three texts can share one window because none of them enables confirm; once enabled, it
    // would stay so for the texts after it.
    for (const char* typed : {"abcdefghijklmno", "!!!", " "}) {
        Type(typed);
        EXPECT_FALSE(confirm->interactable) << typed;
    }
}

TEST_F(EditNameWindowTest, ConfirmStoresTheNameShowsItSendsItAndClosesThePopup) {
    Type("Ann  Lee!");
    t.Click(confirm->gameObject());
    EXPECT_EQ(eng::PlayerPrefs::GetString("PlayerUserName"), "Ann Lee");
    EXPECT_EQ(shownName->text, "Ann Lee");
    EXPECT_EQ(backend.sent, std::vector<std::string>{"Ann Lee"});
    EXPECT_FALSE(popup->isVisible());
}

// Confirm stays enabled after a later edit breaks the rule; pressing it then must not store the long name.
TEST_F(EditNameWindowTest, AnEnablingStaysButANameBrokenLaterIsNotStored) {
    Type("Ann");
    Type("abcdefghijklmno");
    EXPECT_TRUE(confirm->interactable);
    // The button still takes the click, so the refusal has to come from ChangeNamePressed checking
    // the name again.
    t.Click(confirm->gameObject());
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("PlayerUserName"));
    EXPECT_TRUE(backend.sent.empty());
    EXPECT_EQ(shownName->text, "Guest");
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(eng::Log::Contains("name refused"));
}

}  // namespace
