// The match screen in the window, in a seeded "RaceMode" entered from its lobby: a race hole with six balls and
// their name tags, a knock-out, and the end view with its place text and standings, read back with OCR as a player
// would read them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Ocr.h"
#include "Picture.h"
#include "WindowRun.h"
#include "WindowTestBase.h"

namespace golf::testing {
namespace {

using nlohmann::json;
using MatchScreenTest = WindowTestBase;

json HoleOut(std::initializer_list<int> seats) {
    return json{{"debug", "HoleOut"}, {"args", {{"seats", json(seats)}}}};
}

// A race with the player called "Robin", from the lobby to the first hole in play, then `more`.
json Race(std::initializer_list<json> more) {
    json steps =
        json::array({json{{"set", {{"key", "PlayerUserName"}, {"string", "Robin"}}}}, json{{"load", "RaceMode"}},
                     json{{"until", {{"node", "PlayNode"}}}, {"timeout", 30}}, json{{"wait", 1.0}}});
    for (const json& s : more) steps.push_back(s);
    return json{{"steps", steps}};
}

// The lobby and the holes before the frame looked at are played without drawing most frames.
WindowResult RunRace(const std::string& display, std::initializer_list<json> more, const std::string& name) {
    std::vector<std::string> args{"--seed", "7"};
    args.insert(args.end(), WindowRun::kLastFrameOnly.begin(), WindowRun::kLastFrameOnly.end());
    return WindowRun::Run(display, Race(more), name, args);
}

json ShownUi(const WindowResult& r) { return r.out.value("screen", json::object()).value("ui", json::object()); }

// The golfers' name tags the screen holds, by the ball they follow ("NameTag_Robin_0").
std::vector<std::string> NameTags(const WindowResult& r) {
    std::vector<std::string> tags;
    const json ui = ShownUi(r);
    for (auto it = ui.begin(); it != ui.end(); ++it)
        if (it.key().starts_with("NameTag_")) tags.push_back(it.key());
    return tags;
}

// The golfer on a seat, from the name of its tag ("NameTag_Birdie_2" for seat 2).
std::string GolferOnSeat(const WindowResult& r, int seat) {
    const std::string suffix = "_" + std::to_string(seat);
    for (const std::string& tag : NameTags(r))
        if (tag.ends_with(suffix)) return tag.substr(8, tag.size() - 8 - suffix.size());
    return "";
}

std::string Read(const WindowResult& r, const Picture& p, const std::string& element, const std::string& file,
                 OcrOptions options = {}) {
    json e = ShownUi(r).value(element, json());
    EXPECT_TRUE(e.is_array()) << element << " is not shown";
    if (!e.is_array()) return "";
    const int pad = 8;
    const int x = int(e[0].get<double>()) - pad, w = int(e[2].get<double>()) + 2 * pad;
    const int h = int(e[3].get<double>()) + 2 * pad,
              y = p.height() - int(e[1].get<double>()) - int(e[3].get<double>()) - pad;
    return ReadText(p, x, y, w, h, WindowRun::OutputDir() + "/" + file + "." + element + ".ocr.png", options);
}

TEST_F(MatchScreenTest, ARaceHoleShowsThePlayersBallWithItsNameTagAndThePlayerList) {
    WindowResult r = RunRace(display(), {}, "match-hole");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    Picture p = Picture::Load(r.screenshot);
    ASSERT_FALSE(p.empty());
    ASSERT_TRUE(OcrInstalled()) << "tesseract-ocr is part of the machine's setup";
    EXPECT_NE(Read(r, p, "PlayerInfo0", "match-hole", {true, true, ""}).find("Robin"), std::string::npos);
    // The tag beside the player's ball reads the name the player list shows for that seat.
    const std::string third = GolferOnSeat(r, 3);
    ASSERT_FALSE(third.empty()) << "no name tag for seat 3";
    const std::string tag = Read(r, p, "NameTag_" + third + "_3", "match-hole", {true, true, ""});
    EXPECT_NE(tag.find(third), std::string::npos) << "OCR read: " << tag;
    EXPECT_NE(Read(r, p, "PlayerInfo3", "match-hole", {true, true, ""}).find(third), std::string::npos) << third;
    int x = 0, y = 0;
    ASSERT_TRUE(BallOnPicture(r, p, x, y));
    // The plain skin is a shaded grey, unlike the green and the sand around it.
    auto grey = [](Rgb c) {
        return c.r > 60 && std::abs(int(c.r) - int(c.g)) < 30 && std::abs(int(c.g) - int(c.b)) < 30;
    };
    EXPECT_GT(p.ShareNear(x, y, 4, grey), 0.4) << "the player's ball is not where the game projects it";
    // The player's own tag floats just above the ball (it sits on the aiming ring there, too busy to read).
    int tagX = 0, tagY = 0;
    ASSERT_TRUE(ElementCentre(r, p, "NameTag_Robin_0", tagX, tagY));
    EXPECT_NEAR(tagX, x, 2);
    EXPECT_LT(tagY, y);
    EXPECT_GT(tagY, y - 80);
}

TEST_F(MatchScreenTest, FromAboveAllSixBallsOfTheRaceCarryTheirNameTags) {
    WindowResult r = RunRace(display(), {json{{"click", "BirdsEyeButton"}}, json{{"wait", 2.0}}}, "match-above");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    Picture p = Picture::Load(r.screenshot);
    ASSERT_FALSE(p.empty());
    int tags = 0;
    EXPECT_EQ(GolferOnSeat(r, 0), "Robin");
    for (const std::string& tag : NameTags(r)) {
        int x = 0, y = 0;
        const bool onScreen = ElementCentre(r, p, tag, x, y) && x > 0 && x < p.width() && y > 0 && y < p.height();
        EXPECT_TRUE(onScreen) << tag;
        tags += onScreen;
    }
    EXPECT_EQ(tags, 6);
}

TEST_F(MatchScreenTest, TheKnockOutMarksTheLastGolferAndTheOthersReadInHole) {
    WindowResult r = RunRace(display(), {HoleOut({0, 1, 2, 3, 4}), json{{"wait", 2.3}}}, "match-knockout");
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
    WindowResult r = RunRace(
        display(),
        {HoleOut({0, 1, 2, 3, 4}), json{{"wait", 4.0}}, HoleOut({0, 1, 2, 3}), json{{"wait", 4.0}}, HoleOut({0, 1, 2}),
         json{{"wait", 4.0}}, HoleOut({0, 1}), json{{"wait", 4.0}}, HoleOut({0}), json{{"wait", 6.5}}},
        "match-end");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    Picture p = Picture::Load(r.screenshot);
    ASSERT_FALSE(p.empty());
    EXPECT_NE(Read(r, p, "WinPlaceText", "match-end", {true, true, ""}).find("st Place!"), std::string::npos);
    EXPECT_NE(Read(r, p, "Name0", "match-end", {true, true, ""}).find("Robin"), std::string::npos);
    // The last row is the golfer knocked out first, as the match logged it.
    std::string firstOut;
    for (const json& line : r.out.value("log", json::array()))
        if (const std::string text = line.value("text", "");
            firstOut.empty() && text.starts_with("The last place player is "))
            firstOut = text.substr(25);
    ASSERT_FALSE(firstOut.empty()) << "no knock-out in the log";
    const std::string last = Read(r, p, "Name5", "match-end", {true, true, ""});
    EXPECT_NE(last.find(firstOut), std::string::npos) << "OCR read: " << last << ", first out: " << firstOut;
}

}  // namespace
}  // namespace golf::testing
