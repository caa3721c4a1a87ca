// A person's mouse on the running window: xdotool clicks from the main menu to the map, opens level 1 from it,
// starts it, presses on the ball, pulls back and lets go. The game's script only waits for each screen; nothing
// but the mouse moves the game on. After each click the test reads the game's log for the screen it opened.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "Ocr.h"
#include "Picture.h"
#include "WindowRun.h"
#include "WindowTestBase.h"

namespace golf::testing {
namespace {

using nlohmann::json;

// Every run draws the 3D scene at half resolution: the mouse and the counter's text need no more, and software GL
// costs less.
const std::vector<std::string> kHalfScene = {"--render-scale", "0.5"};

struct Point {
    int x = 0, y = 0;
};

class RealInputTest : public WindowTestBase {
protected:
    // Where a screen puts its controls and the ball, from a quick run of the screen alone (xdotool counts from the
    // top, the game from the bottom).
    WindowResult Probe(const json& script, const std::string& name) {
        WindowResult r = WindowRun::Run(display(), script, name, kHalfScene);
        EXPECT_EQ(r.exitCode, 0) << name << ": " << r.stderrText;
        return r;
    }
    static Point Centre(const WindowResult& r, const std::string& name) {
        json rect = Rect(r, name);
        if (!rect.is_array()) {
            ADD_FAILURE() << name << " is not on the screen: " << r.out.dump();
            return {};
        }
        const double height = r.out["screen"]["height"].get<double>();
        return {int(rect[0].get<double>() + rect[2].get<double>() / 2),
                int(height - rect[1].get<double>() - rect[3].get<double>() / 2)};
    }

    void Xdotool(std::vector<std::string> args, int* code = nullptr) {
        args.insert(args.begin(), "xdotool");
        RunAndRead(args, WindowRun::ChildEnv(display()), code);
    }
    std::vector<std::string> MoveTo(Point p) {
        return {"mousemove", "--window", window_, std::to_string(p.x), std::to_string(p.y)};
    }
    // Waits up to `seconds` for the game to write `line` to its log.
    bool Logged(const std::string& line, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (game_->running() && std::chrono::steady_clock::now() < end) {
            if (game_->Stderr().find(line) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return game_->Stderr().find(line) != std::string::npos;
    }
    // A press and release on the point, again while the game has not logged what the press opens (the screen may
    // still be loading); then a moment for the new screen to settle.
    bool ClickUntilLogged(Point p, const std::string& line) {
        for (int attempt = 0; attempt < 4 && game_->running(); ++attempt) {
            std::vector<std::string> click = MoveTo(p);
            for (const char* a : {"sleep", "0.1", "mousedown", "1", "sleep", "0.15", "mouseup", "1"})
                click.push_back(a);
            Xdotool(click);
            if (Logged(line, 6)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(600));
                return true;
            }
        }
        return false;
    }
    // Presses on the ball, pulls 150 pixels straight down in small moves (a soft putt that stays on the green) and
    // lets go, again until the game has counted the stroke and closed.
    void PullBack(Point ball) {
        for (int attempt = 0; attempt < 8 && game_->running(); ++attempt) {
            std::vector<std::string> drag = MoveTo(ball);
            for (const char* a : {"sleep", "0.2", "mousedown", "1", "sleep", "0.1"}) drag.push_back(a);
            for (int step = 1; step <= 10; ++step) {
                for (const std::string& a : MoveTo({ball.x, ball.y + 15 * step})) drag.push_back(a);
                for (const char* a : {"sleep", "0.05"}) drag.push_back(a);
            }
            for (const char* a : {"mouseup", "1", "sleep", "2"}) drag.push_back(a);
            int code = 0;
            Xdotool(drag, &code);
            // xdotool fails once the window is gone: the game has counted the stroke and is closing (a failure on
            // a window still open shows below, as a game that never saw its stroke).
            if (code != 0) break;
        }
    }

    std::unique_ptr<ChildProcess> game_;
    std::string window_;
};

TEST_F(RealInputTest, FromTheMenuToTheMapToLevelOneAndOneShotByMouseAlone) {
    ASSERT_TRUE(OnPath("xdotool")) << "xdotool is part of the machine's setup";
    const json returning = json{{"set", {{"key", "tutOver"}, {"int", 2}}}};  // the tutorial already seen
    const Point levels =
        Centre(Probe(Script(json::array({returning, json{{"load", "MainMenu"}}}), {json{{"wait", 0.3}}}), "real-menu"),
               "LevelsButton");
    const WindowResult map = Probe(Script(json::array({returning, json{{"load", "MapScene"}}}),
                                          {json{{"frames", 5}}, json{{"click", "MapLevel1"}}, json{{"frames", 5}}}),
                                   "real-map");
    const Point level1 = Centre(map, "MapLevel1"), play = Centre(map, "PlayButton");
    // The hole as the map starts it, where the ball lies on its tee and the cup waits.
    json holeScript = Script(json::array({returning, json{{"load", "MapScene"}}, json{{"frames", 5}},
                                          json{{"click", "MapLevel1"}}, json{{"click", "PlayButton"}},
                                          json{{"until", {{"scene", "SingleMatchMode"}}}}, json{{"wait", 1.0}}}),
                             {});
    holeScript["track"] = {"Ball", "Cup"};
    const WindowResult hole = Probe(holeScript, "real-hole");
    const json ballOnScreen = hole.out["screen"]["ball"], tee = hole.out["objects"]["Ball"],
               cup = hole.out["objects"]["Cup"];
    ASSERT_TRUE(ballOnScreen.is_array() && tee.is_array() && cup.is_array()) << hole.out.dump();
    const Point ball{int(ballOnScreen[0].get<double>()),
                     int(hole.out["screen"]["height"].get<double>() - ballOnScreen[1].get<double>())};
    ASSERT_FALSE(HasFailure());

    // The game at its real pace, each step waiting for the screen the mouse should open. The picture is the frame
    // in which the counter turned 1; the game ends half a second later, while the ball still rolls, so no further
    // pull can count a second stroke.
    json script =
        Script(json::array({returning, json{{"load", "MainMenu"}}}),
               {json{{"until", {{"scene", "MapScene"}}}, {"timeout", 90}},
                json{{"until", {{"node", "LoadPanel"}}}, {"timeout", 90}},
                json{{"until", {{"scene", "SingleMatchMode"}}}, {"timeout", 90}},
                json{{"until", {{"text", {{"name", "ShotText"}, {"is", "1"}}}}}, {"timeout", 90}, {"label", "counted"}},
                json{{"wait", 0.5}}});
    script["track"] = {"Ball"};
    game_ = WindowRun::Start(display(), script, "real-input",
                             {"--realtime", "--screenshot-step", "counted", kHalfScene[0], kHalfScene[1]});
    window_ = RunAndRead({"xdotool", "search", "--sync", "--name", "Mini Golf"}, WindowRun::ChildEnv(display()));
    ASSERT_FALSE(window_.empty()) << "the game's window never appeared";
    window_ = window_.substr(0, window_.find('\n'));
    ASSERT_TRUE(Logged("Scene \"MainMenu\" loaded", 60)) << game_->Stderr();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));  // the default tab opens after a tenth

    EXPECT_TRUE(ClickUntilLogged(levels, "Scene \"MapScene\" loaded")) << "\"Levels\" did not open the map";
    EXPECT_TRUE(ClickUntilLogged(level1, "The button number is 1")) << "level 1 did not open its panel";
    EXPECT_TRUE(ClickUntilLogged(play, "Scene \"SingleMatchMode\" loaded")) << "\"Play\" did not start the hole";
    std::this_thread::sleep_for(std::chrono::seconds(1));  // the hole's camera settles on the ball
    PullBack(ball);

    WindowResult r = WindowRun::Finish(*game_, "real-input");
    ASSERT_EQ(r.exitCode, 0) << "the mouse did not take the game to one counted stroke: " << r.stderrText;
    EXPECT_EQ(r.out["completed"], true);
    EXPECT_EQ(r.out["scene"], "SingleMatchMode");
    // Pulled straight down the screen, the ball rolls up it: towards the cup the hole's camera faces.
    const json at = r.out["objects"]["Ball"];
    ASSERT_TRUE(at.is_array()) << r.out.dump();
    auto toCup = [&cup](const json& p) {
        return std::hypot(cup[0].get<double>() - p[0].get<double>(), cup[2].get<double>() - p[2].get<double>());
    };
    EXPECT_GT(std::hypot(at[0].get<double>() - tee[0].get<double>(), at[2].get<double>() - tee[2].get<double>()), 0.3)
        << "the ball did not leave the tee: " << at.dump();
    EXPECT_LT(toCup(at), toCup(tee) - 0.3) << "the ball did not roll towards the cup: " << at.dump();
    // The picture shows the counter as the player sees it.
    Picture p = Picture::Load(r.screenshot);
    ASSERT_FALSE(p.empty());
    json counter = Rect(r, "ShotText");
    ASSERT_TRUE(counter.is_array());
    int cx = int(counter[0].get<double>()), cw = int(counter[2].get<double>()), ch = int(counter[3].get<double>());
    int cy = p.height() - int(counter[1].get<double>()) - ch;
    // White on the counter's dark panel: the lower ink level keeps the thin flag of the "1".
    std::string read = ReadText(p, cx, cy, cw, ch, WindowRun::OutputDir() + "/real-input.ShotText.ocr.png",
                                {true, true, "0123456789", 180});
    EXPECT_NE(read.find('1'), std::string::npos) << "OCR of the stroke counter read: " << read;
}

}  // namespace
}  // namespace golf::testing
