// The match screen in the window: a race hole with six balls and their name tags, a knock-out, and the end view
// with its place text and standings, read back with OCR as a player would read them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Ocr.h"
#include "Picture.h"
#include "WindowRun.h"
#include "WindowTestBase.h"

namespace golf::testing {
namespace {

using nlohmann::json;
using MatchScreenTest = WindowTestBase;

json HoleOut(std::initializer_list<int> seats) {
    return json{{"debug", "ShowcaseHoleOut"}, {"args", {{"seats", json(seats)}}}};
}

// A race with the player called "Robin"; every hole the player and all but the last opponent hole out.
json Race(std::initializer_list<json> more) {
    json steps = json::array({json{{"set", {{"key", "PlayerUserName"}, {"string", "Robin"}}}},
                              json{{"load", "MatchShowcase"}}, json{{"wait", 1.0}}});
    for (const json& s : more) steps.push_back(s);
    return json{{"steps", steps}};
}

std::string Read(const WindowResult& r, const Picture& p, const std::string& element, const std::string& file,
                 OcrOptions options = {}) {
    json e = r.out.value("screen", json::object()).value("ui", json::object()).value(element, json());
    EXPECT_TRUE(e.is_array()) << element << " is not shown";
    if (!e.is_array()) return "";
    const int pad = 8;
    const int x = int(e[0].get<double>()) - pad, w = int(e[2].get<double>()) + 2 * pad;
    const int h = int(e[3].get<double>()) + 2 * pad,
              y = p.height() - int(e[1].get<double>()) - int(e[3].get<double>()) - pad;
    return ReadText(p, x, y, w, h, WindowRun::OutputDir() + "/" + file + "." + element + ".ocr.png", options);
}

TEST_F(MatchScreenTest, ARaceHoleShowsThePlayersBallWithItsNameTagAndThePlayerList) {
    WindowResult r = WindowRun::Run(display(), Race({}), "match-hole");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    Picture p = Picture::Load(r.screenshot);
    ASSERT_FALSE(p.empty());
    ASSERT_TRUE(OcrInstalled()) << "tesseract-ocr is part of the machine's setup";
    const std::string tag = Read(r, p, "NameTag_Robin_0", "match-hole", {true, true, ""});
    EXPECT_NE(tag.find("Robin"), std::string::npos) << "OCR read: " << tag;
    EXPECT_NE(Read(r, p, "PlayerInfo0", "match-hole", {true, true, ""}).find("Robin"), std::string::npos);
    EXPECT_NE(Read(r, p, "PlayerInfo3", "match-hole", {true, true, ""}).find("Caddy"), std::string::npos);
    int x = 0, y = 0;
    ASSERT_TRUE(BallOnPicture(r, p, x, y));
    // The plain skin is a pale grey, unlike the sand around it.
    auto pale = [](Rgb c) { return c.r > 120 && std::abs(int(c.r) - int(c.b)) < 40; };
    EXPECT_GT(p.ShareNear(x, y, 4, pale), 0.4) << "the player's ball is not where the game projects it";
}

TEST_F(MatchScreenTest, FromAboveAllSixBallsOfTheRaceCarryTheirNameTags) {
    WindowResult r =
        WindowRun::Run(display(), Race({json{{"click", "BirdsEyeButton"}}, json{{"wait", 2.0}}}), "match-above");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    Picture p = Picture::Load(r.screenshot);
    ASSERT_FALSE(p.empty());
    int tags = 0;
    for (const char* tag : {"NameTag_Robin_0", "NameTag_Ace_1", "NameTag_Birdie_2", "NameTag_Caddy_3",
                            "NameTag_Dimple_4", "NameTag_Eagle_5"}) {
        int x = 0, y = 0;
        const bool onScreen = ElementCentre(r, p, tag, x, y) && x > 0 && x < p.width() && y > 0 && y < p.height();
        EXPECT_TRUE(onScreen) << tag;
        tags += onScreen;
    }
    EXPECT_EQ(tags, 6);
}

TEST_F(MatchScreenTest, TheKnockOutMarksTheLastGolferAndTheOthersReadInHole) {
    WindowResult r = WindowRun::Run(display(), Race({HoleOut({0, 1, 2, 3, 4}), json{{"wait", 2.3}}}), "match-knockout");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    Picture p = Picture::Load(r.screenshot);
    ASSERT_FALSE(p.empty());
    EXPECT_NE(Read(r, p, "PlayerInfo0", "match-knockout", {true, true, ""}).find("In Hole"), std::string::npos);
    // The knocked-out golfer's name turns red, beside the red knocked-out mark.
    int x = 0, y = 0;
    ASSERT_TRUE(ElementCentre(r, p, "PlayerInfo5", x, y));
    auto red = [](Rgb c) { return c.r > 150 && c.g < 60 && c.b < 60; };
    EXPECT_GT(p.ShareNear(x - 60, y, 15, red), 0.02) << "the name is not red";
    ASSERT_TRUE(ElementCentre(r, p, "PlayerInfo4", x, y));
    EXPECT_LT(p.ShareNear(x - 60, y, 15, red), 0.001) << "a golfer still in reads red";
}

TEST_F(MatchScreenTest, TheEndViewShowsThePlaceAndTheStandingsInFinishingOrder) {
    WindowResult r = WindowRun::Run(display(),
                                    Race({HoleOut({0, 1, 2, 3, 4}), json{{"wait", 4.0}}, HoleOut({0, 1, 2, 3}),
                                          json{{"wait", 4.0}}, HoleOut({0, 1, 2}), json{{"wait", 4.0}}, HoleOut({0, 1}),
                                          json{{"wait", 4.0}}, HoleOut({0}), json{{"wait", 6.5}}}),
                                    "match-end");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    Picture p = Picture::Load(r.screenshot);
    ASSERT_FALSE(p.empty());
    EXPECT_NE(Read(r, p, "WinPlaceText", "match-end", {true, true, ""}).find("st Place!"), std::string::npos);
    EXPECT_NE(Read(r, p, "Name0", "match-end", {true, true, ""}).find("Robin"), std::string::npos);
    const std::string last = Read(r, p, "Name5", "match-end", {true, true, ""});
    EXPECT_NE(last.find("Eagle"), std::string::npos) << "OCR read: " << last;
}

}  // namespace
}  // namespace golf::testing
