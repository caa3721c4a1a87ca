/*
 * Checks the label component that writes a stored balance into a text half a second after it is
 * enabled. Each row stores a value, names the balance to show and gives the expected text; the one
 * test body then steps game time across the delay, twice, with a disabling and enabling in
 * between.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestWorld.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/profile/GolfInfo.h"
#include "game/ui/UpdateText.h"

namespace {

using golf::UpdateText;
using T = UpdateText::TextType;

struct TextRow {
    T type;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*store)();
    std::string shown;
};

class SelfRefreshingText : public ::testing::TestWithParam<TextRow> {};

TEST_P(SelfRefreshingText, WritesItsBalanceHalfASecondAfterEachEnabling) {
    golf::test::UiTestWorld t;
    // Has to come after the world is made, since the world's constructor installs an empty
    // settings store and would drop anything stored earlier.
    GetParam().store();
    auto& label = eng::ui::CreateText(*t.canvas, "Balance", eng::ui::Placement::At({0, 0}, {300, 80}), "old");
    label.gameObject().AddComponentWith<UpdateText>([&](UpdateText& u) {
        u.typeText = GetParam().type;
        u.textText = &label;
    });
    // The two waits bracket the delay: at 0.4 seconds the old text must still stand, at about 0.55
    // the balance must be there.
    t.Seconds(0.4);
    EXPECT_EQ(label.text, "old");
    t.Seconds(0.15);
    EXPECT_EQ(label.text, GetParam().shown);
    // Written once: a later change shows only after the next enabling.
    label.SetText("old");
    // Twice the delay, so a component that kept refreshing would be caught.
    t.Seconds(1);
    EXPECT_EQ(label.text, "old");
    label.gameObject().SetActive(false);
    label.gameObject().SetActive(true);
    t.Seconds(0.55);
    EXPECT_EQ(label.text, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Balances, SelfRefreshingText,
                         ::testing::Values(TextRow{T::Coins, [] {},
                                                   " 150"},  // a fresh install's cash, its leading blank kept
                                           TextRow{T::Coins, [] { golf::GolfInfo::SetCoinOfString("98765"); }, "98765"},
                                           TextRow{T::Crown, [] { golf::GolfInfo::SetCrownAmount(42); }, "42"},
                                           TextRow{T::Points,
                                                   [] {
                                                       // This text joins two stored values, so both are
                                                       // set: 30 and 120 give "30/120".
                                                       golf::GolfInfo::SetXPoint(30);
                                                       golf::GolfInfo::SetMaxPoint(120);
                                                   },
                                                   "30/120"},
                                           TextRow{T::Gems, [] { golf::GolfInfo::SetGemAmount(7); }, "7"}));

}  // namespace
