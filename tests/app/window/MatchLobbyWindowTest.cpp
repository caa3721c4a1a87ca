// The match lobbies in the real window: the seats a player sees fill up, legibly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "Ocr.h"
#include "Picture.h"
#include "WindowRun.h"
#include "WindowTestBase.h"

namespace golf::testing {
namespace {

using nlohmann::json;
using MatchLobbyWindowTest = WindowTestBase;

// What OCR read without its spaces, with the brackets it mistakes for parentheses read as those.
std::string Squeezed(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); }), s.end());
    std::replace_if(
        s.begin(), s.end(), [](char c) { return c == '{' || c == '['; }, '(');
    std::replace_if(
        s.begin(), s.end(), [](char c) { return c == '}' || c == ']'; }, ')');
    return s;
}

// The text OCR reads in a named element of the last screenshot (light text on the lobby's dark panel).
std::string Read(const WindowResult& r, const Picture& p, const std::string& name, const std::string& tag) {
    json e = r.out.value("screen", json::object()).value("ui", json::object()).value(name, json());
    if (!e.is_array()) return "(" + name + " is not shown)";
    const int pad = 6;
    const int x = int(e[0].get<double>()) - pad, w = int(e[2].get<double>()) + 2 * pad;
    const int h = int(e[3].get<double>()) + 2 * pad;
    const int y = p.height() - int(e[1].get<double>() + e[3].get<double>()) - pad;
    return ReadText(p, x, y, w, h, WindowRun::OutputDir() + "/" + tag + "." + name + ".ocr.png", {true, true, ""});
}

json Lobby(const char* scene, const char* name) {
    return json{
        {"steps", json::array({json{{"set", {{"key", "PlayerUserName"}, {"string", name}}}},
                               json{{"set", {{"key", "XLevel"}, {"int", 12}}}}, json{{"load", scene}},
                               json{{"until", {{"text", {{"name", "PlayerNumberText"}, {"is", "6 of 6 Players"}}}}},
                                    {"timeout", 20}},
                               json{{"frames", 10}}})}};
}

TEST_F(MatchLobbyWindowTest, TheRaceLobbyWithAllSixSeatsFilled) {
    WindowResult r = WindowRun::Run(display(), Lobby("RaceMode", "Robin"), "race-lobby",
                                    WindowRun::kLastFrameOnly);  // the seats fill over seconds
    ASSERT_EQ(r.exitCode, 0) << r.stderrText << r.out.dump();
    Picture p = Picture::Load(r.screenshot);
    ASSERT_FALSE(p.empty());
    ASSERT_TRUE(OcrInstalled()) << "tesseract-ocr is part of the machine's setup";
    EXPECT_EQ(Squeezed(Read(r, p, "PlayerNumberText", "race-lobby")), "6of6Players");
    EXPECT_EQ(Squeezed(Read(r, p, "PlayerName", "race-lobby")), "Robin(You)");
    EXPECT_EQ(Squeezed(Read(r, p, "PlayerRank", "race-lobby")), "Pro");
    // Every opponent's seat shows the name the lobby seated there (its log line "Seat N: NAME, level L").
    for (int i = 0; i < 5; ++i) {
        const std::string prefix = "Seat " + std::to_string(i + 1) + ": ";
        std::string seated;
        for (const json& line : r.out.value("log", json::array()))
            if (line.value("text", "").rfind(prefix, 0) == 0) {
                const std::string text = line["text"].get<std::string>().substr(prefix.size());
                seated = text.substr(0, text.find(','));
            }
        ASSERT_FALSE(seated.empty()) << "no log line for seat " << i + 1;
        EXPECT_EQ(Squeezed(Read(r, p, "OppName" + std::to_string(i), "race-lobby")), seated) << "seat " << i + 1;
    }
    // The aiming ring follows the ball, which the camera puts in the middle of the seat row, on the gap between the
    // third and fourth seats; a ring there would cross that gap above and below the names.
    EXPECT_TRUE(Rect(r, "PowerCircle").is_null()) << "the aiming widget is shown over the lobby";
    int ballX = 0, ballY = 0, rowX = 0, rowY = 0;
    ASSERT_TRUE(BallOnPicture(r, p, ballX, ballY));
    ASSERT_TRUE(ElementCentre(r, p, "Seats", rowX, rowY));
    ASSERT_NEAR(ballX, rowX, 4);
    const json row = Rect(r, "Seats");
    const int top = p.height() - int(row[1].get<double>() + row[3].get<double>()),
              bottom = top + int(row[3].get<double>());
    int bright = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = rowX - 2; x <= rowX + 2; ++x) bright += Bright(p.At(x, y)) ? 1 : 0;
    EXPECT_EQ(bright, 0) << "bright pixels in the gap in the middle of the seat row";
}

TEST_F(MatchLobbyWindowTest, TheClosestLobbySearchesBeforeItsSeatsFill) {
    json script = Lobby("ClosestMode", "Robin");
    script["steps"] = json::array({script["steps"][0], script["steps"][1], script["steps"][2], json{{"wait", 2.0}}});
    WindowResult r = WindowRun::Run(display(), script, "closest-lobby-search", WindowRun::kLastFrameOnly);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText << r.out.dump();
    Picture p = Picture::Load(r.screenshot);
    ASSERT_FALSE(p.empty());
    ASSERT_TRUE(OcrInstalled());
    EXPECT_EQ(Squeezed(Read(r, p, "PlayerNumberText", "closest-lobby-search")), "1of6Players");
    EXPECT_EQ(Squeezed(Read(r, p, "PlayerName", "closest-lobby-search")), "Robin(You)");
    // No opponent yet: the first opponent's name line is empty panel, where the player's carries text.
    int x = 0, y = 0;
    ASSERT_TRUE(ElementCentre(r, p, "OppName0", x, y));
    EXPECT_EQ(p.ShareNear(x, y, 25, Bright), 0.0);
    ASSERT_TRUE(ElementCentre(r, p, "PlayerName", x, y));
    EXPECT_GT(p.ShareNear(x, y, 25, Bright), 0.02);
}

}  // namespace
}  // namespace golf::testing
