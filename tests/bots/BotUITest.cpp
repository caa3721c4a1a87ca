/*
 * Checks that a bot's name tag stays at a fixed height above the ball on screen, hides while the
 * ball is shrunk or inactive, and disappears with its bot. One scene runs through these stages in
 * order, so each stage has to leave the bot active and at full size for the next. Gravity is off,
 * which keeps the ball at the height where it is placed.
 */
#include <gtest/gtest.h>

#include "engine/cameras/CameraBrain.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bots/BotUI.h"
#include "game/play/shot/BallCamera.h"
#include "tests/bots/BotScene.h"

namespace {

using bot_test::BotScene;
using Mode = golf::MatchInfo::ModeType;

TEST(BotUI, FollowsItsBallOnScreenHidesWithItAndGoesWithIt) {
    eng::Screen::SetSize(1280, 720);
    BotScene s(Mode::Race, false);
    golf::GolfBot& bot = s.Bot({0.5f, 0.2f, 6}, {0, 1}, "Hazard", 2);
    eng::GameObject* tag = bot.uiTag();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->name(), "NameTag_" + bot.gameObject().name());
    auto* rect = tag->GetComponent<eng::ui::RectTransform>();
    auto* label = tag->GetComponent<golf::BotUI>()->playerNameText;
    for (const eng::Vector3 at : {eng::Vector3{0.5f, 0.2f, 6}, eng::Vector3{-1.5f, 0.2f, 8}}) {
        bot.ResetBallPosition(at);
        s.Run(bot_test::kFrame);
        // The expected point uses the view left by the frame just run, so tag and ball are
        // compared through the same camera.
        const eng::Vector3 ball =
            golf::BallCamera::WorldToScreenPoint(eng::CameraBrain::Of(s.world).CurrentView(), eng::Screen::size(), at);
        ASSERT_GT(ball.z, 0) << "the ball is in front of the camera";
        EXPECT_NEAR(rect->screenPosition().x, ball.x, 0.01f);
        EXPECT_NEAR(rect->screenPosition().y, ball.y + 52.5f, 0.01f) << "52.5 pixels above the ball";
        EXPECT_TRUE(label->enabled());
    }
    // Shrunk into the cup, then the whole ball put away: the tag hides either way, and shows again after.
    const eng::Vector3 scale = bot.transform().localScale();
    // Both scale and active state are restored on each pass, whichever was changed, so the second
    // pass starts from a visible ball.
    for (const bool shrink : {true, false}) {
        if (shrink)
            bot.transform().SetLocalScale(eng::vec3::zero);
        else
            bot.gameObject().SetActive(false);
        s.Run(bot_test::kFrame);
        EXPECT_FALSE(label->enabled()) << (shrink ? "shrunk" : "inactive");
        bot.transform().SetLocalScale(scale);
        bot.gameObject().SetActive(true);
        s.Run(bot_test::kFrame);
        EXPECT_TRUE(label->enabled()) << (shrink ? "shrunk" : "inactive");
    }
    // The name is copied first because the tag pointer may not be read once the bot is destroyed.
    const std::string name = tag->name();
    s.world.Destroy(&bot.gameObject());
    s.Run(3 * bot_test::kFrame);
    EXPECT_EQ(s.world.Find(name), nullptr) << "the tag goes with its bot";
}

}  // namespace
