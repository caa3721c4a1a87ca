// A person's mouse on the running window: xdotool presses on the ball, pulls back and lets go.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ChildProcess.h"
#include "Ocr.h"
#include "Picture.h"
#include "WindowRun.h"
#include "WindowTestBase.h"

namespace golf::testing {
namespace {

using RealInputTest = WindowTestBase;
using nlohmann::json;

TEST_F(RealInputTest, DraggingBackFromTheBallWithTheMouseShootsItAndCountsOneStroke) {
    ASSERT_TRUE(OnPath("xdotool")) << "xdotool is part of the machine's setup";
    // Where the ball rests on the tee, as the game projects it.
    WindowResult probe = WindowRun::Run(display(), Script(PlayHole(), {json{{"frames", 5}}}), "real-input-probe");
    ASSERT_EQ(probe.exitCode, 0) << probe.stderrText;
    const json ball = probe.out["screen"]["ball"];
    ASSERT_TRUE(ball.is_array()) << probe.out.dump();
    const int x = int(ball[0].get<double>());
    const int y =
        int(probe.out["screen"]["height"].get<double>() - ball[1].get<double>());  // xdotool counts from the top

    // The game at its real pace, waiting for the stroke counter to read 1.
    // The picture is the frame in which the counter turned 1; the game ends half a second later, while the ball
    // still rolls, so no further pull can count a second stroke.
    json script =
        Script(PlayHole(),
               {json{{"until", {{"text", {{"name", "ShotText"}, {"is", "1"}}}}}, {"timeout", 90}, {"label", "counted"}},
                json{{"wait", 0.5}}});
    script["track"] = {"Ball"};
    auto game = WindowRun::Start(display(), script, "real-input", {"--realtime", "--screenshot-step", "counted"});
    std::vector<std::string> env = WindowRun::ChildEnv(display());
    std::string window = RunAndRead({"xdotool", "search", "--sync", "--name", "Mini Golf"}, env);
    ASSERT_FALSE(window.empty()) << "the game's window never appeared";
    window = window.substr(0, window.find('\n'));
    // Press on the ball, pull 150 pixels straight down in small moves (a soft putt that stays on the green),
    // let go. The window may still be
    // loading the hole, so the pull is repeated until the game has counted the stroke and finished its script.
    for (int attempt = 0; attempt < 8 && game->running(); ++attempt) {
        std::vector<std::string> drag = {"xdotool",         "mousemove", "--window", window,      std::to_string(x),
                                         std::to_string(y), "sleep",     "0.2",      "mousedown", "1",
                                         "sleep",           "0.1"};
        for (int step = 1; step <= 10; ++step) {
            for (const std::string& a : {std::string("mousemove"), std::string("--window"), window, std::to_string(x),
                                         std::to_string(y + 15 * step), std::string("sleep"), std::string("0.05")})
                drag.push_back(a);
        }
        for (const char* a : {"mouseup", "1", "sleep", "2"}) drag.push_back(a);
        int code = 0;
        RunAndRead(drag, env, &code);
        // xdotool fails once the window is gone: the game has counted the stroke and is closing (a failure on a
        // window still open shows below, as a game that never saw its stroke).
        if (code != 0) break;
    }
    WindowResult r = WindowRun::Finish(*game, "real-input");
    ASSERT_EQ(r.exitCode, 0) << "the stroke counter never read 1: " << r.stderrText;
    EXPECT_EQ(r.out["completed"], true);
    // Pulled down the screen, the ball flies up it: from the tee towards the cup.
    const json at = r.out["objects"]["Ball"];
    ASSERT_TRUE(at.is_array()) << r.out.dump();
    EXPECT_GT(at[2].get<double>(), 0.3) << "the ball did not leave the tee towards the cup";
    EXPECT_LT(std::abs(at[0].get<double>()), 0.3) << "a straight pull sent the ball sideways";
    // The picture shows the counter as the player sees it.
    Picture p = Picture::Load(r.screenshot);
    ASSERT_FALSE(p.empty());
    json counter = r.out["screen"]["ui"]["ShotText"];
    ASSERT_TRUE(counter.is_array());
    int cx = int(counter[0].get<double>()), cw = int(counter[2].get<double>()), ch = int(counter[3].get<double>());
    int cy = p.height() - int(counter[1].get<double>()) - ch;
    std::string read = ReadText(p, cx, cy, cw, ch, WindowRun::OutputDir() + "/real-input.ShotText.ocr.png",
                                {true, true, "0123456789"});
    EXPECT_NE(read.find('1'), std::string::npos) << "OCR of the stroke counter read: " << read;
}

}  // namespace
}  // namespace golf::testing
