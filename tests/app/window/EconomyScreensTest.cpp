// The economy's screens in the real window: the shop, the golf bag, the level-up popup and the daily calendar,
// each read back by OCR where a player would read it.
#include <gtest/gtest.h>

#include <initializer_list>

#include "Ocr.h"
#include "Picture.h"
#include "WindowRun.h"
#include "WindowTestBase.h"

namespace golf::testing {
namespace {

using nlohmann::json;

class EconomyScreensTest : public WindowTestBase {
protected:
    // The screen of a scene after it has settled, and the text OCR reads inside one of its elements.
    WindowResult Show(const std::string& scene, json more = json::array()) {
        // A fresh install asks for consent over every screen first.
        json steps = json::array(
            {json{{"load", scene}}, json{{"frames", 10}}, json{{"click", "AcceptButton"}}, json{{"frames", 60}}});
        for (const json& s : more) steps.push_back(s);
        return Capture(scene, steps);
    }
    WindowResult Capture(const std::string& name, const json& steps, const std::vector<std::string>& args = {}) {
        WindowResult r = WindowRun::Run(display(), json{{"steps", steps}}, name, args);
        EXPECT_EQ(r.exitCode, 0) << r.stderrText;
        picture = Picture::Load(r.screenshot);
        return r;
    }
    struct Reading {
        const char* element;
        OcrOptions options;
        const char* expected;
    };
    // OCR finds each reading's text in its element.
    void ExpectReads(const WindowResult& r, std::initializer_list<Reading> readings) {
        for (const Reading& e : readings) {
            std::string text = Read(r, e.element, e.options);
            EXPECT_NE(text.find(e.expected), std::string::npos) << e.element << ": OCR read: " << text;
        }
    }
    // Whether the element shows an avatar's face, as every catalogue avatar draws it: skin on the left cheek and
    // a dark eye above it (a picture the renderer does not know shows as a plain box instead).
    bool ShowsAFace(const WindowResult& r, const std::string& element) {
        json e = Rect(r, element);
        if (!e.is_array()) return false;
        const double w = e[2].get<double>(), h = e[3].get<double>();
        const double cx = e[0].get<double>() + w / 2, cy = picture.height() - (e[1].get<double>() + h / 2);
        // The picture spans -1..1 both ways, v up.
        auto at = [&](double u, double v, auto test) {
            return picture.ShareNear(int(cx + u * w / 2), int(cy - v * h / 2), 2, test);
        };
        auto skin = [](Rgb c) { return c.r >= 80 && c.r > c.g && c.g > c.b && c.r - c.b >= 50; };
        auto dark = [](Rgb c) { return c.r < 60 && c.g < 60 && c.b < 60; };
        return at(-0.3, -0.1, skin) > 0.8 && at(-0.19, 0.05, dark) > 0.5;
    }
    std::string Read(const WindowResult& r, const std::string& element, const OcrOptions& options, int pad = 8) {
        json e = Rect(r, element);
        if (!e.is_array()) return "(" + element + " not on screen)";
        int x = int(e[0].get<double>()) - pad, w = int(e[2].get<double>()) + 2 * pad;
        int h = int(e[3].get<double>()) + 2 * pad, y = picture.height() - int(e[1].get<double>()) - h + pad;
        return ReadText(picture, x, y, w, h, WindowRun::OutputDir() + "/" + element + ".ocr.png", options);
    }
    Picture picture;
};

TEST_F(EconomyScreensTest, TheShopShowsThePacksWithTheStoresLocalisedPrices) {
    ASSERT_TRUE(OcrInstalled()) << "tesseract-ocr is part of the machine's setup";
    WindowResult r = Show("EconomyShop");
    ASSERT_FALSE(picture.empty());
    std::string price = Read(r, "Price.com.ardo.cash3", {false, true, "0123456789,."});
    EXPECT_NE(price.find("14,99"), std::string::npos) << "OCR read: " << price;
    std::string title = Read(r, "ShopTitle", {false, true, ""});
    EXPECT_NE(title.find("Shop"), std::string::npos) << "OCR read: " << title;
    // The pack's picture is drawn: the banknote's green fills its tile's picture slot.
    int x = 0, y = 0;
    ASSERT_TRUE(ElementCentre(r, picture, "com.ardo.cash3", x, y));
    auto green = [](Rgb c) { return c.g > 120 && c.r < 120 && c.b < 120; };
    EXPECT_GT(picture.ShareNear(x, y - 60, 30, green), 0.3) << "no banknote on the cash pack";
}

TEST_F(EconomyScreensTest, TheGolfBagShowsTheBallsWithTheirPricesAndPictures) {
    ASSERT_TRUE(OcrInstalled());
    WindowResult r = Show("EconomyGolfBag");
    ASSERT_FALSE(picture.empty());
    std::string price = Read(r, "Price.golf.ardo.ball12", {false, true, "0123456789"});
    EXPECT_NE(price.find("10000"), std::string::npos) << "OCR read: " << price;
    std::string title = Read(r, "BagTitle", {false, true, ""});
    EXPECT_NE(title.find("Golf Bag"), std::string::npos) << "OCR read: " << title;
    // The fire skin's orange shows on its tile, the classic ball's tile has none, and every ball is on screen.
    int x = 0, y = 0;
    auto orange = [](Rgb c) { return c.r > 200 && c.g > 60 && c.g < 170 && c.b < 80; };
    ASSERT_TRUE(ElementCentre(r, picture, "golf.ardo.ball4", x, y));
    EXPECT_GT(picture.ShareNear(x, y - 20, 25, orange), 0.2);
    ASSERT_TRUE(ElementCentre(r, picture, "golf.ardo.ball0", x, y));
    EXPECT_LT(picture.ShareNear(x, y - 20, 25, orange), 0.01);
    ASSERT_TRUE(ElementCentre(r, picture, "golf.ardo.ball20", x, y));
    EXPECT_GT(y, 0);
    EXPECT_LT(y, picture.height());
}

TEST_F(EconomyScreensTest, TheLevelUpPopupNamesTheRewardTheLevelAndTheTier) {
    ASSERT_TRUE(OcrInstalled());
    WindowResult r = Show("EconomyLevelUp");
    ASSERT_FALSE(picture.empty());
    std::string tier = Read(r, "Label2", {true, true, ""});
    EXPECT_NE(tier.find("Beginner"), std::string::npos) << "OCR read: " << tier;
    std::string reward = Read(r, "Label0", {true, true, ""});
    EXPECT_NE(reward.find("in Cash"), std::string::npos) << "OCR read: " << reward;
    std::string level = Read(r, "Label1", {true, true, "0123456789"});
    EXPECT_NE(level.find("2"), std::string::npos) << "OCR read: " << level;
}

TEST_F(EconomyScreensTest, TheDailyCalendarOffersDayOneAndClosesItsWindowAfterTheClaim) {
    ASSERT_TRUE(OcrInstalled());
    WindowResult r = Show("EconomyDaily", json::array({json{{"click", "ClaimButton"}}, json{{"frames", 30}}}));
    ASSERT_FALSE(picture.empty());
    std::string title = Read(r, "DailyTitle", {false, true, ""});
    EXPECT_NE(title.find("Daily Rewards"), std::string::npos) << "OCR read: " << title;
    std::string due = Read(r, "TimeDue", {false, true, ""});
    EXPECT_NE(due.find("Come back in"), std::string::npos) << "OCR read: " << due;
    EXPECT_EQ(r.out["economy"]["cash"], "650") << "the 150 a fresh profile has, and day 1's 500";
}

TEST_F(EconomyScreensTest, ARewardedVideoFillsTheScreenWithItsCountdownAndASkipControl) {
    ASSERT_TRUE(OcrInstalled());
    WindowResult r = Show("EconomyFreeStuff", json::array({json{{"wait", 2}}, json{{"click", "OpenFreeStuff"}},
                                                           json{{"click", "CoinsVideoButton"}}, json{{"wait", 1.2}}}));
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(r.out["economy"]["adShowing"], true);
    std::string countdown = Read(r, "AdCountdown", {false, true, ""});
    EXPECT_NE(countdown.find("Reward in"), std::string::npos) << "OCR read: " << countdown;
    std::string close = Read(r, "AdClose", {true, true, ""});
    EXPECT_NE(close.find("Skip"), std::string::npos) << "OCR read: " << close;
    // The ad covers the menu: its dark backdrop fills the middle of the screen.
    auto dark = [](Rgb c) { return c.r < 40 && c.g < 50 && c.b < 70; };
    EXPECT_GT(picture.ShareNear(picture.width() / 5, picture.height() / 2, 30, dark), 0.9);
}

// A button's light label on its plain blue, whose least channel stays far below the label's.
const OcrOptions kButtonText{true, true, "", 160};

TEST_F(EconomyScreensTest, TheFirstSceneAsksForConsentWithItsTitleAndBothAnswers) {
    ASSERT_TRUE(OcrInstalled());
    WindowResult r = Capture("consent", json::array({json{{"load", "0_Start"}}, json{{"frames", 20}}}));
    ASSERT_FALSE(picture.empty());
    ExpectReads(r, {{"ConsentTitle", {false, true, ""}, "Your Privacy"},
                    {"AcceptButton", kButtonText, "Accept"},
                    {"DeclineButton", kButtonText, "No, Thanks"}});
}

TEST_F(EconomyScreensTest, TheLobbySeatsShowThePlayersAndTheBotsAvatarPictures) {
    // The real road: the first scene makes the avatar list, then the race lobby fills its seats from it.
    WindowResult r = Capture(
        "lobby-avatars",
        json::array(
            {json{{"set", {{"key", "AvatarInt"}, {"int", 9}}}}, json{{"load", "0_Start"}}, json{{"frames", 10}},
             json{{"click", "AcceptButton"}}, json{{"frames", 30}}, json{{"load", "RaceMode"}},
             json{{"until", {{"text", {{"name", "PlayerNumberText"}, {"is", "6 of 6 Players"}}}}}, {"timeout", 20}},
             json{{"frames", 10}}}),
        WindowRun::kLastFrameOnly);  // the seats fill over seconds of play
    ASSERT_FALSE(picture.empty());
    EXPECT_TRUE(ShowsAFace(r, "PlayerAvatar"));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(ShowsAFace(r, "OppAvatar" + std::to_string(i))) << "seat " << i + 1;
}

TEST_F(EconomyScreensTest, TheAvatarScreenShowsPricesTheOwnedAvatarAndTheChosenOnesFace) {
    ASSERT_TRUE(OcrInstalled());
    WindowResult r = Show("EconomyAvatars", json::array({json{{"set", {{"key", "Avatar20"}, {"int", 1}}}},
                                                         json{{"set", {{"key", "AvatarInt"}, {"int", 20}}}},
                                                         json{{"load", "EconomyAvatars"}}, json{{"frames", 10}},
                                                         json{{"click", "For SaleTab"}}, json{{"frames", 10}}}));
    ASSERT_FALSE(picture.empty());
    ExpectReads(r, {{"AvatarTitle", {false, true, ""}, "Avatars"},
                    {"AvatarPrice14", {false, true, "0123456789"}, "15"},
                    {"AvatarOwned20", {false, true, ""}, "Owned"},
                    {"AvatarChosen20", {false, true, ""}, "Selected"}});
    EXPECT_FALSE(Rect(r, "AvatarPrice20").is_array()) << "an owned avatar shows no price";
    EXPECT_TRUE(ShowsAFace(r, "ChosenAvatar"));
}

}  // namespace
}  // namespace golf::testing
