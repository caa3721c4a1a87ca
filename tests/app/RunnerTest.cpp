/*
 * Drives the game through JSON scripts and checks the JSON report each run leaves, at two levels.
 * The in-process tests turn a script into a Script, hand it with a World to a Runner, call Run()
 * and then read Output(); the end-to-end tests write the script to a file, start the golf
 * executable on it and judge its exit status and output file. Log, PlayerPrefs, the debug actions
 * and the scene registry are shared by the whole process, so tests reset or guard what they rely
 * on. Executable runs within one test share a store file, so a later script starts from what an
 * earlier one saved unless the test removes that file.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "app/runner/AppOptions.h"
#include "app/runner/GameSetup.h"
#include "app/runner/Runner.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/DebugActions.h"
#include "engine/core/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SqliteSettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlBuilder.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/kit/KitBuilder.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "engine/ui/kit/Popups.h"
#include "tests/support/TempDir.h"

namespace {

using golf::runner::Runner;
using golf::runner::Script;
using nlohmann::json;

// Uses EXPECT rather than ASSERT because a function that returns a value cannot hold a fatal
// assertion. A script that does not parse is reported with the parser's message and the test goes
// on with whatever `script` then holds.
Script Parse(const json& j) {
    Script script;
    std::string error;
    EXPECT_TRUE(golf::runner::ParseScript(j, script, error)) << error;
    return script;
}

// Gives each test a new World with the game set up in it and an empty settings store in memory, so
// no test sees keys set by another.
class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        // The log belongs to the process, not to the World, so lines of an earlier test would
        // still be in it when a script waits for a log text.
        eng::Log::Clear();
        std::string error;
        golf::AppOptions options;
        // The process id in the name keeps test processes that run side by side from opening the
        // same file.
        options.store =
            (std::filesystem::temp_directory_path() / ("runner-" + std::to_string(::getpid()) + ".sqlite")).string();
        // Clears a file left behind under a reused process id; removing a file that does not exist
        // is no error here.
        std::filesystem::remove(options.store);
        // A fatal failure in SetUp() makes the framework skip the test body, so no test runs on a
        // half-built game.
        ASSERT_TRUE(golf::SetUpGame(world, options, error)) << error;
        // Has to follow SetUpGame(), which puts the file named in the options behind PlayerPrefs;
        // in the other order the memory store would be replaced.
        eng::PlayerPrefs::Use(std::make_shared<eng::MemorySettingsStore>());
        // The settings live in memory from here on, so the file is no longer needed.
        std::filesystem::remove(options.store);
    }
    eng::World world;
};

// The game's store holds a frame's sets and writes them together when the frame ends.
TEST(GameStore, AFramesSetsAreOnDiskWhenTheFrameEnds) {
    eng::Log::SetEcho(false);
    testing_support::TempDir dir;
    golf::AppOptions options;
    options.store = (dir / "settings.sqlite").string();
    eng::World world;
    std::string error;
    ASSERT_TRUE(golf::SetUpGame(world, options, error)) << error;
    // Opens the file anew through a second store on each call, so it reads what was really written
    // and not the value PlayerPrefs holds. The -1 stands for a key that is missing.
    auto onDisk = [&] { return eng::SqliteSettingsStore(options.store).GetInt("X_Points", -1); };
    // Finishes one frame first, so that the set below falls between two frame ends.
    world.Step(1.0f / 60);
    eng::PlayerPrefs::SetInt("X_Points", 5);
    EXPECT_EQ(onDisk(), -1) << "held within the frame";
    // The end of this frame is what writes the held value; the same lookup then changes from -1 to
    // 5.
    world.Step(1.0f / 60);
    EXPECT_EQ(onDisk(), 5);
    // PlayerPrefs outlives the test, so its store is taken out before `dir` goes out of scope.
    eng::PlayerPrefs::Use(nullptr);
}

// All the cases are well-formed JSON, so json::parse() accepts them and it is ParseScript() that
// must refuse their shape.
TEST(RunnerScript, RejectsMalformedScriptsSayingWhere) {
    struct Case {
        const char* script;
        const char* mentions;
    };
    // Step positions count from 0: in the third case the 7 is the second entry, so the message has
    // to say steps[1].
    const Case cases[] = {
        {R"([])", "steps"},
        {R"({"steps": 3})", "steps"},
        {R"({"steps": [{"frames": 1}, 7]})", "steps[1]"},
        {R"({"steps": [{}]})", "steps[0]"},
        {R"({"steps": [], "dt": -1})", "dt"},
        {R"({"steps": [], "track": "Ball"})", "track"},
    };
    for (const auto& c : cases) {
        Script script;
        std::string error;
        EXPECT_FALSE(golf::runner::ParseScript(json::parse(c.script), script, error)) << c.script;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.script << " -> " << error;
    }
}

TEST_F(RunnerTest, StepsAdvanceGameTimeAndStoreKeys) {
    Runner runner(world, Parse(json::parse(R"({"dt": 0.02, "steps": [
        {"frames": 10}, {"wait": 1.0}, {"set": {"key": "SoundFX", "int": 0}},
        {"set": {"key": "PlayerUserName", "string": "Ann"}}]})")));
    std::string error;
    ASSERT_TRUE(runner.Run(error)) << error;
    json out = runner.Output();
    // Ten frames of 0.02 s make 0.2 s and the wait adds 1.0 s, which gives 1.2 s. The two set
    // steps add no game time, or the sum would be off by more than the tolerance.
    EXPECT_NEAR(out["time"].get<double>(), 1.2, 1e-6);
    EXPECT_EQ(out["store"]["SoundFX"], 0);
    EXPECT_EQ(out["store"]["PlayerUserName"], "Ann");
    EXPECT_TRUE(out["completed"].get<bool>());
}

// The output lists the scenes in the order they opened; a snapshot keeps the reports as they were at its step.
TEST_F(RunnerTest, ListsTheScenesAsTheyOpenAndKeepsSnapshotsOfTheReports) {
    // Registration is for the whole process, so the check keeps a repeated run of this test from
    // registering the names again. The scenes build nothing, because only their order matters.
    for (const char* scene : {"WalkFirst", "WalkSecond"})
        if (!eng::World::HasScene(scene)) eng::World::RegisterScene(scene, [](eng::World&) {});
    Runner runner(world, Parse(json::parse(R"({"steps": [
        {"load": "WalkFirst"}, {"set": {"key": "Walked", "int": 1}}, {"snapshot": "first"},
        {"load": "WalkSecond"}, {"load": "WalkFirst"}, {"set": {"key": "Walked", "int": 2}}, {"snapshot": "again"}]})")));
    std::string error;
    ASSERT_TRUE(runner.Run(error)) << error;
    json out = runner.Output();
    std::vector<std::string> scenes;
    for (const json& s : out["scenes"]) scenes.push_back(s["scene"]);
    // A scene opened twice is listed twice: the list is a history of loads, not a set of names.
    EXPECT_EQ(scenes, (std::vector<std::string>{"WalkFirst", "WalkSecond", "WalkFirst"}));
    EXPECT_LT(out["scenes"][0]["frame"].get<int>(), out["scenes"][1]["frame"].get<int>());
    // The value was 2 by the end of the run, so reading 1 here shows that the snapshot holds a
    // copy made at its step.
    EXPECT_EQ(out["snapshots"]["first"]["store"]["Walked"], 1);
    EXPECT_EQ(out["snapshots"]["first"]["scene"], "WalkFirst");
    EXPECT_EQ(out["snapshots"]["again"]["store"]["Walked"], 2);
    EXPECT_EQ(out["store"]["Walked"], 2);

    for (const char* bad : {R"({"snapshot": ""})", R"({"snapshot": 3})"}) {
        // The bad step is wrapped into a full script that parses without complaint; the refusal
        // comes only when Run() reaches the step.
        Runner refused(world, Parse(json::parse(std::string(R"({"steps": [)") + bad + "]}")));
        EXPECT_FALSE(refused.Run(error)) << bad;
        EXPECT_NE(error.find("snapshot: expected a name"), std::string::npos) << error;
    }
    // A second snapshot under the same name is an error instead of a silent overwrite, and the
    // message names the later step, index 1.
    Runner twice(world, Parse(json::parse(R"({"steps": [{"snapshot": "a"}, {"snapshot": "a"}]})")));
    EXPECT_FALSE(twice.Run(error));
    EXPECT_NE(error.find("steps[1]: snapshot: \"a\" is taken"), std::string::npos) << error;
}

// Typing reaches the field a click focused, as a keyboard's text would; nothing to type is refused.
TEST_F(RunnerTest, TypesIntoTheFocusedField) {
    eng::GameObject& canvas = eng::ui::CreateCanvas(world, "HUD");
    auto& field = eng::ui::CreateInputField(canvas, "NameInput", eng::ui::Placement::At({0, 0}, {600, 100}), "Name");
    // The first text is typed while nothing has focus. It must neither fail the run nor turn up in
    // the field once the click gives it focus.
    Runner runner(world, Parse(json::parse(R"({"steps": [{"type": "lost"}, {"click": "NameInput"},
        {"type": "Ann "}, {"type": "Lee"}]})")));
    std::string error;
    ASSERT_TRUE(runner.Run(error)) << error;
    // The two texts after the click are appended in order, "Ann " and then "Lee", so the space at
    // the end of the first must survive.
    EXPECT_EQ(field.text(), "Ann Lee") << "text typed before the click has no field to go to";
    for (const char* bad : {R"({"type": ""})", R"({"type": 5})"}) {
        Runner refused(world, Parse(json::parse(std::string(R"({"steps": [)") + bad + "]}")));
        EXPECT_FALSE(refused.Run(error)) << bad;
        EXPECT_NE(error.find("type: expected the text to type"), std::string::npos) << error;
    }
}

// The shop, the lobby, the rewards and the retry power-up play these from whichever scene is open.
TEST_F(RunnerTest, TheGamesOwnSoundsAreThereFromTheStart) {
    // No scene is loaded here, so the sounds must already be registered by the fixture's
    // SetUpGame().
    for (const char* sound : {"BallChange", "Reward", "SFX_Coins", "RetryShotPowerUp"})
        EXPECT_TRUE(eng::audio::SoundPlayer::Has("MySounds", sound)) << sound;
}

TEST_F(RunnerTest, UntilWaitsForTheConditionAndTimesOut) {
    // Turns its argument into a log line, here "ready ball", which is the text the until step of
    // the script looks for.
    eng::DebugActions::Register("SayReady", [](const json& args) { eng::Log::Info("ready " + args.value("who", "")); });
    Runner ok(world, Parse(json::parse(R"({"steps": [
        {"debug": "SayReady", "args": {"who": "ball"}}, {"until": {"log": "ready ball"}, "timeout": 1}]})")));
    std::string error;
    EXPECT_TRUE(ok.Run(error)) << error;

    // Nothing ever logs this text, so the run can end only through the step's timeout.
    Runner late(world,
                Parse(json::parse(R"({"dt": 0.1, "steps": [{"until": {"log": "never said"}, "timeout": 0.5}]})")));
    EXPECT_FALSE(late.Run(error));
    EXPECT_NE(error.find("steps[0]"), std::string::npos);
    // Output() can still be read after a failed run, and `completed` tells the two outcomes apart.
    EXPECT_FALSE(late.Output()["completed"].get<bool>());
}

// Unlike the malformed scripts above, these pass ParseScript(): Parse() would report a failure
// otherwise. What a step names or carries is checked when it runs.
TEST_F(RunnerTest, UnknownActionsScenesAndConditionsFailClearly) {
    struct Case {
        const char* step;
        const char* mentions;
    };
    const Case cases[] = {
        {R"({"fly": 1})", "unknown action \"fly\""},
        {R"({"load": "NoSuchScene"})", "NoSuchScene"},
        {R"({"debug": "NoSuchAction"})", "NoSuchAction"},
        {R"({"until": {"weather": "sunny"}})", "weather"},
        {R"({"set": {"key": "K"}})", "set"},
        {R"({"frames": -3})", "frames"},
    };
    for (const auto& c : cases) {
        Runner runner(world, Parse(json::parse(std::string(R"({"steps": [)") + c.step + "]}")));
        std::string error;
        EXPECT_FALSE(runner.Run(error)) << c.step;
        // The message must hold the offending name or action, so that a script's author can find
        // the step.
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.step << " -> " << error;
    }
}

TEST_F(RunnerTest, TracksNamedObjects) {
    // These coordinates are whole numbers that a float holds exactly, which lets the report be
    // compared for equality below.
    world.CreateObject("Ball").transform().SetPosition({1, 2, 3});
    Runner runner(world, Parse(json::parse(R"({"track": ["Ball", "Ghost"], "steps": [{"frames": 1}]})")));
    std::string error;
    ASSERT_TRUE(runner.Run(error));
    json out = runner.Output();
    EXPECT_EQ(out["objects"]["Ball"], json::array({1.0, 2.0, 3.0}));
    // Tracking a name that no object has does not fail the run; its entry reads as null. Scripts
    // can therefore track an object that appears only later.
    EXPECT_TRUE(out["objects"]["Ghost"].is_null());
}

TEST(AppOptions, ParsesTheCommandLine) {
    golf::AppOptions o;
    std::string error;
    ASSERT_TRUE(golf::ParseAppOptions(
        {"--headless", "--run", "s.json", "--seed", "42", "--out", "o.json", "--store", "p"}, o, error));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "s.json");
    EXPECT_EQ(o.seed.value(), 42u);
    EXPECT_EQ(o.out, "o.json");
    EXPECT_EQ(o.store, "p");
    // The scale is optional and stays empty unless the flag is given, so "not set" can be told
    // from any real scale.
    EXPECT_FALSE(o.renderScale);
    golf::AppOptions window;
    // Covers both ends of what is accepted, 0.35 and 1.0; the refused list below has 0.3 and 1.5
    // just outside them.
    for (float scale : {0.35f, 0.7f, 1.0f}) {
        ASSERT_TRUE(golf::ParseAppOptions({"--render-scale", std::to_string(scale)}, window, error)) << error;
        EXPECT_FLOAT_EQ(window.renderScale.value(), scale);
    }
    golf::AppOptions walk;
    ASSERT_TRUE(golf::ParseAppOptions({"--run", "s.json", "--draw-every", "30"}, walk, error)) << error;
    EXPECT_EQ(walk.drawEvery, 30);
    // The first command line had no --draw-every, so this is the default of 1.
    EXPECT_EQ(o.drawEvery, 1);

    // Covers missing values, numbers with trailing characters, values out of range and flags that
    // do not go together. For example, --headless needs --run, and --draw-every needs --run but is
    // refused together with --headless.
    const std::vector<std::vector<std::string>> bad = {{"--headless"},
                                                       {"--run"},
                                                       {"--seed", "-1"},
                                                       {"--seed", "12x"},
                                                       {"--bogus"},
                                                       {"--headless", "--run", "s", "--screenshot", "x.png"},
                                                       {"--size", "10x10"},
                                                       {"--render-scale", "0.3"},
                                                       {"--render-scale", "1.5"},
                                                       {"--render-scale", "half"},
                                                       {"--render-scale"},
                                                       {"--headless", "--run", "s", "--render-scale", "1"},
                                                       {"--run", "s", "--draw-every", "0"},
                                                       {"--run", "s", "--draw-every", "2x"},
                                                       {"--draw-every", "2"},
                                                       {"--headless", "--run", "s", "--draw-every", "2"}};
    for (const auto& args : bad) {
        // A new object for each case, so that nothing set by one refused command line carries over
        // to the next.
        golf::AppOptions options;
        EXPECT_FALSE(golf::ParseAppOptions(args, options, error)) << args[0];
    }
}

// The executable end to end, each test in a folder of its own with its own store file.
class HeadlessExecutable : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name together keep parallel processes, and the tests
        // within one process, in separate folders.
        dir =
            std::filesystem::temp_directory_path() / ("golf-headless-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    // The framework calls this after a failed assertion in the test body too, so a failing test
    // leaves no folder behind.
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Runs a script; answers the exit status and leaves the output in `out`.
    int Run(const std::string& script) {
        // The stream is a temporary that is closed at the end of this statement, so the whole
        // script is on disk before the executable starts.
        std::ofstream(dir / "script.json") << script;
        // The fixed seed makes the runs repeatable, and standard error is dropped to keep the test
        // output readable. The store path is the same for each call, which is how state passes
        // from one Run() to the next.
        std::string cmd = std::string(GOLF_BIN_DIR) + "/golf --headless --run " + (dir / "script.json").string() +
                          " --store " + (dir / "store.sqlite").string() + " --seed 1 --out " +
                          (dir / "out.json").string() + " 2>/dev/null";
        int status = std::system(cmd.c_str());
        std::ifstream in(dir / "out.json");
        // Parsing without exceptions turns broken output into a discarded value, and a file that
        // cannot be opened gives null. Either way the test's own checks fail instead of an
        // exception ending it.
        out = in ? json::parse(in, nullptr, false) : json();
        // std::system() answers a wait status that has to be decoded. Anything but a normal exit
        // becomes -1, which differs from the 0, 1 and 2 the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::filesystem::path dir;
    json out;
};

TEST_F(HeadlessExecutable, KeepsTheStoreBetweenRuns) {
    ASSERT_EQ(Run(R"({"steps": [{"set": {"key": "GemAmount", "int": 12}}]})"), 0);
    // This script sets nothing, so the 12 it reports can only come from the store file of the run
    // before.
    ASSERT_EQ(Run(R"({"steps": [{"frames": 1}]})"), 0);
    EXPECT_EQ(out["store"]["GemAmount"], 12);
    // The exit status tells the failures apart: 2 for a script that cannot be read, 1 for a step
    // that failed, 0 for a completed run.
    EXPECT_EQ(Run("{not json"), 2);
    EXPECT_EQ(Run(R"({"steps": [{"until": {"log": "never"}, "timeout": 0.1}]})"), 1);
    // The last output written before this was of a completed run, so `false` shows that a failed
    // run writes its report as well.
    EXPECT_FALSE(out["completed"].get<bool>());
}

// A pull through the aiming widget and a direct shot both play the fixture hole towards its cup at z = 6.
TEST_F(HeadlessExecutable, PlaysAHoleByPullAndByDirectShot) {
    ASSERT_EQ(Run(R"({"track": ["Ball"], "steps": [
        {"set": {"key": "tutOver", "int": 2}},
        {"load": "SingleMatchMode"}, {"frames": 30},
        {"pull": {"pixels": 150, "angle": -90}}, {"wait": 6}]})"),
              0)
        << out.dump();
    // A tracked object that does not exist is reported as null, so this check comes before the
    // coordinates are indexed.
    ASSERT_TRUE(out["objects"]["Ball"].is_array());
    // Positions are [x, y, z]: index 2 is the way towards the cup and index 0 the sideways drift.
    float afterPull = out["objects"]["Ball"][2].get<float>();
    // The ball must clearly have moved and still be short of the cup at 6, so the hole stays open.
    EXPECT_GT(afterPull, 0.5f);
    EXPECT_LT(afterPull, 6.0f);
    EXPECT_NEAR(out["objects"]["Ball"][0].get<float>(), 0.0f, 0.05f);  // straight up the screen is straight ahead

    // Leaves out the tutOver step because the store file still holds the value the first run set.
    ASSERT_EQ(Run(R"({"track": ["Ball"], "steps": [
        {"load": "SingleMatchMode"}, {"frames": 30},
        {"shot": {"direction": [0, 0, 1], "value": 0.2}}, {"wait": 6}]})"),
              0)
        << out.dump();
    EXPECT_GT(out["objects"]["Ball"][2].get<float>(), 0.5f);
    EXPECT_EQ(out["scene"], "SingleMatchMode");
    EXPECT_EQ(out["nodes"], json::array({"PlayNode"}));
}

// Autoplay takes the player's shots by the bots' rules until the hole ends; a band outside the table is refused.
TEST_F(HeadlessExecutable, AutoplayPlaysTheHoleAndRefusesAnUnknownBand) {
    ASSERT_EQ(Run(R"({"steps": [
        {"set": {"key": "tutOver", "int": 2}},
        {"load": "SingleMatchMode"}, {"autoplay": {"band": 3}},
        {"until": {"log": "Autoplay: the hole ended"}, "timeout": 90}]})"),
              0)
        << out.dump();
    // FinishNode as the open node shows that the hole ended on screen too, beyond the log line the
    // script waited for.
    EXPECT_EQ(out["nodes"], json::array({"FinishNode"})) << "the hole was played out";
    // The table's last band is 3, so 4 is the first value past its end.
    EXPECT_EQ(Run(R"({"steps": [{"load": "SingleMatchMode"}, {"autoplay": {"band": 4}}]})"), 1);
    EXPECT_EQ(out["error"], "steps[1]: autoplay: band 4 is outside the skill table 0..3");
    // A bare number is refused as well: the step takes an object with a `band` in it, and the
    // message shows that form.
    EXPECT_EQ(Run(R"({"steps": [{"load": "SingleMatchMode"}, {"autoplay": 2}]})"), 1);
    EXPECT_EQ(out["error"], "steps[1]: autoplay: expected {\"band\": N}");
}

// The solution step plays a map hole's recorded strokes; a hole without a recorded solution is a clear failure.
TEST_F(HeadlessExecutable, PlaysARecordedSolutionAndRefusesAHoleWithout) {
    ASSERT_EQ(Run(R"({"steps": [
        {"debug": "SetLevel", "args": {"name": "River1_2", "number": 2}},
        {"load": "SingleMatchMode"}, {"solution": true}, {"until": {"node": "FinishNode"}, "timeout": 60}]})"),
              0)
        << out.dump();
    // The level's number is padded to three digits in the key, so number 2 is stored under 002.
    EXPECT_EQ(out["store"]["Level.002.StarsCount"], 3);

    // The level chosen in the run above does not carry over to this process: without the SetLevel
    // step the scene opens Test_Flat.
    EXPECT_EQ(Run(R"({"steps": [{"load": "SingleMatchMode"}, {"solution": true}]})"), 1);
    EXPECT_EQ(out["error"], "steps[1]: solution: Test_Flat has no recorded solution");
    EXPECT_EQ(Run(R"({"steps": [{"load": "SingleMatchMode"}, {"solution": 1}]})"), 1);
    EXPECT_EQ(out["error"], "steps[1]: solution: expected true");
}

}  // namespace

namespace {

// Counts the three phases of a drag and keeps the last position, so a test can check how many
// events arrived and where the pointer ended.
struct DragCounter : eng::Component, eng::ui::IBeginDragHandler, eng::ui::IDragHandler, eng::ui::IEndDragHandler {
    int begins = 0, drags = 0, ends = 0;
    eng::Vector2 last{};
    void OnBeginDrag(eng::ui::PointerEventData&) override { ++begins; }
    void OnDrag(eng::ui::PointerEventData& e) override {
        ++drags;
        last = e.position;
    }
    void OnEndDrag(eng::ui::PointerEventData&) override { ++ends; }
};

// Checks that scripted pointer steps reach ordinary listeners and handlers, each on the object the
// script aimed at.
TEST_F(RunnerTest, ClicksAndDragsGoThroughTheRealPointerRouting) {
    eng::GameObject& canvas = eng::ui::CreateCanvas(world, "HUD");
    int clicks = 0;
    auto& retry =
        eng::ui::CreateButton(canvas, "RetryButton", eng::ui::Placement::At({600, -300}, {300, 100}), "Retry");
    retry.onClick.AddListener([&] { ++clicks; });
    eng::GameObject& pad = eng::ui::CreateElement(canvas, "Pad", eng::ui::Placement::At({-400, 0}, {600, 600}));
    eng::ui::CreateImage(pad, "PadImage", eng::ui::Placement::Stretch());
    auto& counter = pad.AddComponent<DragCounter>();

    // The pad spans pixels (213, 160) to (640, 560) of the 1280x720 screen.
    Runner runner(world, Parse(json::parse(R"({"steps": [
        {"click": "RetryButton"},
        {"drag": {"from": [420, 360], "to": [420, 200], "frames": 8}},
        {"click": "Pad"}]})")));
    std::string error;
    ASSERT_TRUE(runner.Run(error)) << error;
    EXPECT_EQ(clicks, 1);
    // One scripted drag is one begin and one end, however many frames it lasts, and the plain
    // click on the pad afterwards must start no drag.
    EXPECT_EQ(counter.begins, 1);
    EXPECT_EQ(counter.ends, 1);
    // The bound lies below the 8 frames asked for, so the test does not depend on which frame
    // turns the press into a drag.
    EXPECT_GE(counter.drags, 6);
    // The last move must arrive at the `to` point, y = 200, before the button is let go, or a drag
    // would stop short of its target.
    EXPECT_NEAR(counter.last.y, 200, 1e-3);

    Runner missing(world, Parse(json::parse(R"({"steps": [{"click": "NoSuchButton"}]})")));
    EXPECT_FALSE(missing.Run(error));
    EXPECT_NE(error.find("NoSuchButton"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(RunnerTest, WaitsForNodesAndPopupsAndReportsThem) {
    eng::GameObject& canvas = eng::ui::CreateCanvas(world, "HUD");
    // Navigation starts on PlayNode, so the script's first until step is met without anything
    // happening.
    auto& nav = eng::ui::CreateNavigation(canvas, "Screens", {"PlayNode", "FinishNode"}, "PlayNode");
    eng::ui::CreatePopup(canvas, eng::ui::PopupDesc("OutOfBounds").Labels({"line"}));
    // The record of shown popups is shared by the process; one left by another test would change
    // the count checked below.
    eng::ui::Popups::ClearShown();
    // Shows the popup and changes the node in one call, so the script's last step can ask for both
    // in a single until.
    eng::DebugActions::Register("FinishSoon", [&](const json&) {
        eng::ui::Popups::Show("OutOfBounds", {"Penalty: +1 Shot"});
        nav.GoTo("FinishNode");
    });
    Runner runner(world, Parse(json::parse(R"({"steps": [
        {"until": {"node": "PlayNode"}, "timeout": 1},
        {"debug": "FinishSoon"},
        {"until": {"node": "FinishNode", "popup": "OutOfBounds"}, "timeout": 2}]})")));
    std::string error;
    ASSERT_TRUE(runner.Run(error)) << error;
    json out = runner.Output();
    EXPECT_EQ(out["nodes"], json::array({"FinishNode"}));
    ASSERT_EQ(out["popups"].size(), 1u);
    EXPECT_EQ(out["popups"][0]["name"], "OutOfBounds");
    // The report carries the text given to Show(), not the label name "line" the popup was built
    // with.
    EXPECT_EQ(out["popups"][0]["labels"], json::array({"Penalty: +1 Shot"}));

    // Another popup has been shown by now, so this also checks that the condition looks at the
    // name.
    Runner never(world,
                 Parse(json::parse(R"({"dt": 0.1, "steps": [{"until": {"popup": "Popup1"}, "timeout": 0.3}]})")));
    EXPECT_FALSE(never.Run(error));
}

}  // namespace

// A whole match of each mode from its lobby, headless, with the player and the first seats holing out at once on
// every hole: the player survives the five knock-outs, the end view shows the place and the store keeps the
// winner's rewards of the first tier. In closest to the pin the bots still in play take their one shot each. Each
// hole's knock-out shows the loser's camera, and the next hole is in play 3.6 s later, before any bot has shot.
TEST_F(HeadlessExecutable, PlaysWholeMatchesToTheEndViewAndStoresTheRewards) {
    // The expected rewards are read from the game's own content file, so a change of the prizes
    // there needs no change here.
    std::ifstream roster(std::filesystem::path(GOLF_SOURCE_DIR) / "content" / "multiplayer.json");
    const json tier = json::parse(roster)["gameMatch"][0];
    for (const char* scene : {"RaceMode", "ClosestMode"}) {
        // Nested braces become a JSON object when each entry is a pair that starts with a string;
        // json::array() keeps the outer list an array of steps whatever it holds.
        json steps = json::array({json{{"set", {{"key", "CoinOfString"}, {"string", "500"}}}}, json{{"load", scene}},
                                  json{{"until", {{"node", "PlayNode"}}}, {"timeout", 20}}});
        // `left` is the number of golfers who hole out on this hole, counted down by one knock-out
        // each. With left = 5 the seats are 0 to 4 and one of the six golfers is out; with left =
        // 1 only seat 0, the player, holes out.
        for (int left = 5; left >= 1; --left) {
            json seats = json::array({0});
            for (int seat = 1; seat < left; ++seat) seats.push_back(seat);
            steps.push_back({{"debug", "HoleOut"}, {"args", {{"seats", seats}}}});
            // After the fifth knock-out no hole follows, so there is no next hole to wait for and
            // the script goes on to the end view.
            if (left == 1) break;
            steps.push_back({{"until", {{"shown", "LoserCam"}}}, {"timeout", 40}});
            // Four seconds is a little more than the 3.6 s until the next hole is in play, so the
            // next HoleOut meets an open hole.
            steps.push_back({{"wait", 4}});
        }
        steps.push_back({{"until", {{"text", {{"name", "WinPlaceText"}, {"is", "1st Place!"}}}}}, {"timeout", 40}});
        // The script resets only the coins. Without a new store the crowns and points of the first
        // mode would add to those of the second.
        std::filesystem::remove(dir / "store.sqlite");
        ASSERT_EQ(Run(json{{"steps", steps}}.dump()), 0) << scene << out.dump();
        EXPECT_EQ(out["nodes"], json::array({"FinishNode"})) << scene;
        // The scene is loaded directly and not through a menu offer, so no entry fee is taken: the
        // result is the 500 set at the start plus the prize.
        EXPECT_EQ(out["store"]["CoinOfString"], std::to_string(500 + tier["prize"].get<int>())) << scene;
        EXPECT_EQ(out["store"]["crown_balance"], tier["place1"].get<int>()) << scene;
        EXPECT_EQ(out["store"]["X_Points"], 3) << scene;
    }
}

// A whole match of each mode from the lobby, headless: the lobby seats five bots, the player's ball is played by
// the bots' rules for every hole, one golfer goes out per hole, and the end view pays what the place earns.
TEST_F(HeadlessExecutable, PlaysRealMatchesFromTheLobbyToTheEndView) {
    std::ifstream roster(std::filesystem::path(GOLF_SOURCE_DIR) / "content" / "multiplayer.json");
    const json tier = json::parse(roster)["gameMatch"][0];
    for (const char* scene : {"RaceMode", "ClosestMode"}) {
        std::filesystem::remove(dir / "store.sqlite");
        // Only the player's name and coins are fixed. The result of the match is left open, and
        // the checks below cover both a win and a loss.
        const json steps = json::array({
            json{{"set", {{"key", "CoinOfString"}, {"string", "500"}}}},
            json{{"set", {{"key", "PlayerUserName"}, {"string", "Tester"}}}},
            json{{"load", scene}},
            json{{"until", {{"node", "PlayNode"}}}, {"timeout", 20}},
            json{{"autoplay", {{"band", 3}, {"match", true}}}},
            json{{"until", {{"node", "FinishNode"}}}, {"timeout", 900}},
        });
        ASSERT_EQ(Run(json{{"steps", steps}}.dump()), 0) << scene << out.dump();
        std::vector<std::string> knockedOut;
        for (const json& line : out["log"]) {
            const std::string text = line["text"];
            // The prefix is 25 characters long with its trailing space, so what remains is the
            // golfer's name.
            if (text.starts_with("The last place player is ")) knockedOut.push_back(text.substr(25));
        }
        // Must hold before the last name is read, because back() on an empty vector is undefined.
        ASSERT_FALSE(knockedOut.empty()) << scene;
        // A set drops duplicates, so equal sizes mean that no golfer was knocked out twice.
        EXPECT_EQ(std::set<std::string>(knockedOut.begin(), knockedOut.end()).size(), knockedOut.size()) << scene;
        // The match is over for the player once they are knocked out, so a loss puts their name
        // last in the list and a win leaves a bot there.
        const bool won = knockedOut.back() != "Tester";
        if (won) {
            EXPECT_EQ(knockedOut.size(), 5u) << scene << ": five holes, one golfer out on each";
            EXPECT_EQ(out["store"]["CoinOfString"], std::to_string(500 + tier["prize"].get<int>())) << scene;
            EXPECT_EQ(out["store"]["crown_balance"], tier["place1"].get<int>()) << scene;
        } else {
            // A lost match leaves the 500 untouched or adds the tier's entry fee, depending on the
            // place reached. Which place it was is not checked.
            const std::string coins = out["store"]["CoinOfString"];
            EXPECT_TRUE(coins == "500" || coins == std::to_string(500 + tier["entryFee"].get<int>()))
                << scene << ": " << coins;
        }
    }
}
namespace {

// The economy's paths played from scripts, each read back from the stored balances.
class EconomyScripts : public HeadlessExecutable {
protected:
    // A screen of the economy once consent was given: the services started and their first ads loaded.
    static std::string Open(const std::string& scene) {
        // Answers three steps joined by commas with no brackets around them, so the caller puts
        // them inside its own list and adds a comma before the next step.
        return R"({"set": {"key": "gdpr", "int": 1}}, {"load": ")" + scene + R"("}, {"wait": 2.5})";
    }
    // A report without this section gives an empty object, so a lookup reads null and the
    // comparison fails with a message.
    json Economy() const { return out.value("economy", json::object()); }
};

TEST_F(EconomyScripts, APurchaseCreditsAndTurnsAdsOffAndAFailedOneChangesNothing) {
    ASSERT_EQ(Run(R"({"steps": [)" + Open("EconomyShop") + R"(, {"store": {"outcome": "fail"}},
                    {"buy": "com.ardo.cash3"}, {"frames": 5}]})"),
              0);
    // Cash is reported as text and compared exactly; the starting balance has a leading space that
    // the changed balances below do not have.
    EXPECT_EQ(Economy()["cash"], " 150");
    EXPECT_EQ(Economy()["noAds"], false);
    ASSERT_EQ(Run(R"({"steps": [)" + Open("EconomyShop") + R"(, {"buy": "com.ardo.cash3"}, {"frames": 5}]})"), 0);
    // Both runs share a store: 150 plus the pack's 250000 gives 250150, which also shows that the
    // failed purchase before it left nothing behind.
    EXPECT_EQ(Economy()["cash"], "250150");
    EXPECT_EQ(Economy()["noAds"], true);
}

TEST_F(EconomyScripts, AVideoWatchedToTheEndPaysAndOneClosedEarlyDoesNot) {
    ASSERT_EQ(
        Run(R"({"steps": [)" + Open("EconomyFreeStuff") +
            R"(, {"click": "OpenFreeStuff"}, {"click": "CoinsVideoButton"}, {"wait": 1}, {"click": "AdClose"}, {"frames": 3}]})"),
        0);
    EXPECT_EQ(Economy()["cash"], " 150") << "closed after a second of five";
    // Waits 6 s, one more than the video lasts, before closing it.
    ASSERT_EQ(
        Run(R"({"steps": [)" + Open("EconomyFreeStuff") +
            R"(, {"click": "OpenFreeStuff"}, {"click": "CoinsVideoButton"}, {"wait": 6}, {"click": "AdClose"}, {"frames": 3}]})"),
        0);
    // 150 plus a reward of 500. Had the video closed early paid as well, this would read 1150.
    EXPECT_EQ(Economy()["cash"], "650");
    EXPECT_EQ(Economy()["adShowing"], false);
}

TEST_F(EconomyScripts, TheDailyGiftFollowsTheSetClock) {
    // Shared by both claiming runs. The caller puts its clock steps in front, so the time is set
    // before the scene loads.
    std::string claim =
        R"({"set": {"key": "gdpr", "int": 1}}, {"load": "EconomyDaily"}, {"frames": 2}, {"click": "ClaimButton"},
           {"frames": 2})";
    ASSERT_EQ(Run(R"({"steps": [{"clock": "2027-01-05T10:00:00+00:00"}, )" + claim + "]}"), 0);
    // The first day's gift is 500 cash on top of the starting 150.
    EXPECT_EQ(Economy()["cash"], "650");
    // Twenty-three hours later nothing is offered, an hour is left; a day later day 2 is.
    ASSERT_EQ(Run(R"({"steps": [{"clock": "2027-01-06T09:00:00+00:00"}, {"load": "EconomyDaily"},
                    {"until": {"text": {"name": "TimeDue", "is": "Come back in 01:00:00 for your next reward"}},
                     "timeout": 0.5}]})"),
              0);
    EXPECT_EQ(Economy()["gold"], 0);
    // 3660 s after 09:00 is 10:01, one minute past a full day since the first claim at 10:00, so
    // the second gift is due.
    ASSERT_EQ(Run(R"({"steps": [{"clock": "2027-01-06T09:00:00+00:00"}, {"advance": 3660}, )" + claim + "]}"), 0);
    // The second day's gift is paid in gold, so it is read from a different balance than the
    // first.
    EXPECT_EQ(Economy()["gold"], 3);
}

}  // namespace

// The app from its first scene, offline: the first launch asks for consent, the answer moves on through the loading
// screen (sign-in fails without a service) to the main menu; the next launch asks nothing.
TEST_F(HeadlessExecutable, TheFirstSceneAsksForConsentOnceAndMovesOnToTheMenu) {
    // Reads `out` at the time of the call, so the same helper answers for whichever run came last.
    const auto consentOpened = [this] {
        for (const json& line : out["log"])
            if (line["text"] == "We opened Object") return true;
        return false;
    };
    // Consent is remembered in the store, so the first launch has to begin without one.
    std::filesystem::remove(dir / "store.sqlite");
    ASSERT_EQ(Run(R"({"steps": [{"load": "0_Start"}, {"until": {"shown": "ConsentDialog"}, "timeout": 1},
                                 {"click": "AcceptButton"}, {"until": {"scene": "MainMenu"}, "timeout": 10}]})"),
              0)
        << out.dump();
    EXPECT_TRUE(consentOpened());
    EXPECT_EQ(out["store"]["gdpr"], 1);
    // Keeps the store and clicks nothing: a dialog waiting for an answer would leave the script
    // short of the menu until the timeout.
    ASSERT_EQ(Run(R"({"steps": [{"load": "0_Start"}, {"until": {"scene": "MainMenu"}, "timeout": 10}]})"), 0)
        << out.dump();
    EXPECT_FALSE(consentOpened());
}

// A match offer of the menu charges its tier's fee and opens that mode's match scene.
TEST_F(HeadlessExecutable, AMatchOfferOfTheMenuChargesItsFeeAndOpensTheMatch) {
    std::ifstream roster(std::filesystem::path(GOLF_SOURCE_DIR) / "content" / "multiplayer.json");
    // The offers clicked below end in 1 and match index 1 of the list, its second tier, because
    // the list counts from 0.
    const int fee = json::parse(roster)["gameMatch"][1]["entryFee"];
    for (auto [offer, scene] : {std::pair{"RaceOffer1", "RaceMode"}, std::pair{"ClosestOffer1", "ClosestMode"}}) {
        std::filesystem::remove(dir / "store.sqlite");
        const json steps = json::array({
            json{{"set", {{"key", "CoinOfString"}, {"string", "1000"}}}},
            json{{"load", "MainMenu"}},
            json{{"wait", 0.5}},
            json{{"click", offer}},
            json{{"until", {{"scene", scene}}}, {"timeout", 5}},
        });
        ASSERT_EQ(Run(json{{"steps", steps}}.dump()), 0) << offer << out.dump();
        // The script stops as soon as the match scene is open, so only the fee has touched the
        // balance and no prize can hide it.
        EXPECT_EQ(out["store"]["CoinOfString"], std::to_string(1000 - fee)) << offer;
    }
}

// The pack's credit comes from the purchaser's own table.
#include "game/economy/Purchaser.h"

// The menu reached from the first scene: every hosting tab opens its screen, and a cash pack bought from the shop
// tab raises both the stored balance and the top bar's counter, with the change beside it.
TEST_F(EconomyScripts, TheMenuOpensEveryHostedScreenAndAPackBoughtInTheShopTabRaisesTheBalance) {
    bool isCash = false;
    // Credit() also reports through `isCash` whether the pack pays cash. The sums below hold only
    // for a cash pack, hence the fatal check that follows.
    const long long credit = golf::Purchaser::Credit("com.ardo.cash1", isCash);
    ASSERT_TRUE(isCash);
    const std::string balance = std::to_string(1000 + credit);
    // Builds the visit to one screen: click its tab, wait up to a second for an object of that
    // screen to show, then pause 0.3 s before the next click.
    const auto open = [](const char* tab, const char* shown) {
        return std::vector<json>{json{{"click", tab}}, json{{"until", {{"shown", shown}}}, {"timeout", 1}},
                                 json{{"wait", 0.3}}};
    };
    // Consent is set before the first scene loads, so the walk reaches the menu with no dialog to
    // answer.
    json steps = json::array({
        json{{"set", {{"key", "gdpr"}, {"int", 1}}}},
        json{{"set", {{"key", "CoinOfString"}, {"string", "1000"}}}},
        json{{"load", "0_Start"}},
        json{{"until", {{"scene", "MainMenu"}}}, {"timeout", 10}},
        json{{"wait", 0.5}},
    });
    // The order matters: each click needs its button on the screen opened before it, and the walk
    // ends back on the shop's packs, where the purchase below is made.
    const std::vector<std::vector<json>> walk{
        open("ProfileTab", "RankText"),    open("LeadersTab", "TrophyLeaderboard"),
        {json{{"click", "Button0"}}},      open("DailyBoardButton", "DailyLeaderboard"),
        open("DailyTab", "DailyCalendar"), open("FreeTab", "FreeStuffPanel"),
        open("ShopTab", "ShopTitle"),      open("BagButton", "BagTitle"),
        open("PacksButton", "ShopTitle"),
    };
    for (const auto& part : walk)
        for (const json& step : part) steps.push_back(step);
    steps.push_back(json{{"click", "com.ardo.cash1"}});
    // Waits for the exact final text, so a counter that is still on its way to the new balance
    // does not pass.
    steps.push_back(json{{"until", {{"text", {{"name", "CashText"}, {"is", balance}}}}}, {"timeout", 5}});
    steps.push_back(
        json{{"until", {{"text", {{"name", "CashDelta"}, {"is", std::to_string(credit)}}}}}, {"timeout", 1}});
    ASSERT_EQ(Run(json{{"steps", steps}}.dump()), 0) << out.dump();
    // The saved key and the economy's own report must agree with the number on screen, so the
    // purchase is checked in all three places.
    EXPECT_EQ(out["store"]["CoinOfString"], balance);
    EXPECT_EQ(Economy()["cash"], balance);
}
