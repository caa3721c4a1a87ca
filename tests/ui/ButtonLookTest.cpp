/*
 * Checks that a button's enabled state reaches both its clickability and the opacity of its text,
 * and that a par override touches the level just when its flag is set. Both tests fill the
 * component in the AddComponentWith lambda and look at the effect right after, with no frame run
 * between.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/play/level/Level.h"
#include "game/ui/CustomButton.h"
#include "game/ui/SettingsOverride.h"

namespace {

using eng::ui::Placement;

TEST(CustomButton, StartsAsSetInTheSceneAndDimsItsTextWhenDisabled) {
    golf::test::UiTestWorld t;
    auto& button = eng::ui::CreateButton(*t.canvas, "Buy", Placement::At({0, 0}, {300, 100}), "Buy");
    // The group sits on the label and not on the button, so its alpha fades the text alone.
    auto& group = button.transform().Find("Label")->gameObject().AddComponent<eng::ui::CanvasGroup>();
    auto& look = button.gameObject().AddComponentWith<golf::CustomButton>([&](golf::CustomButton& c) {
        c.isEnabled = false;
        c.button = &button;
        c.textGroup = &group;
    });
    EXPECT_FALSE(button.interactable);
    EXPECT_FLOAT_EQ(group.alpha, golf::CustomButton::kDisabledTextAlpha);
    look.SetEnabled(true);
    EXPECT_TRUE(button.interactable);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_TRUE(look.isEnabled);
    look.SetEnabled(false);
    EXPECT_FALSE(look.isEnabled);
    EXPECT_FALSE(button.interactable);
}

TEST(SettingsOverride, GivesTheLoadedLevelItsParOnlyWhenAsked) {
    golf::test::UiTestWorld t;
    auto& level = t.world.CreateObject("Hole").AddComponent<golf::Level>();
    level.par = 3;
    // Par is 6 here but ParOverride keeps its default, so the level's 3 must survive.
    t.world.CreateObject("Off").AddComponentWith<golf::SettingsOverride>([](golf::SettingsOverride& o) { o.Par = 6; });
    EXPECT_EQ(level.par, 3);
    t.world.CreateObject("On").AddComponentWith<golf::SettingsOverride>([](golf::SettingsOverride& o) {
        o.ParOverride = true;
        o.Par = 6;
    });
    EXPECT_EQ(level.par, 6);
}

}  // namespace
