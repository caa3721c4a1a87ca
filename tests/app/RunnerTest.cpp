#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/runner/AppOptions.h"
#include "app/runner/GameSetup.h"
#include "app/runner/Runner.h"
#include "engine/core/DebugActions.h"
#include "engine/core/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/kit/KitBuilder.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "engine/ui/kit/Popups.h"

namespace {

using golf::runner::Runner;
using golf::runner::Script;
using nlohmann::json;

Script Parse(const json& j) {
    Script script;
    std::string error;
    EXPECT_TRUE(golf::runner::ParseScript(j, script, error)) << error;
    return script;
}

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        eng::Log::Clear();
        std::string error;
        golf::AppOptions options;
        options.store = (std::filesystem::temp_directory_path() / ("runner-" + std::to_string(::getpid()) + ".sqlite")).string();
        std::filesystem::remove(options.store);
        ASSERT_TRUE(golf::SetUpGame(world, options, error)) << error;
        eng::PlayerPrefs::Use(std::make_shared<eng::MemorySettingsStore>());
        std::filesystem::remove(options.store);
    }
    eng::World world;
};

TEST(RunnerScript, RejectsMalformedScriptsSayingWhere) {
    struct Case {
        const char* script;
        const char* mentions;
    };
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
    EXPECT_NEAR(out["time"].get<double>(), 1.2, 1e-6);
    EXPECT_EQ(out["store"]["SoundFX"], 0);
    EXPECT_EQ(out["store"]["PlayerUserName"], "Ann");
    EXPECT_TRUE(out["completed"].get<bool>());
}

TEST_F(RunnerTest, UntilWaitsForTheConditionAndTimesOut) {
    eng::DebugActions::Register("SayReady", [](const json& args) { eng::Log::Info("ready " + args.value("who", "")); });
    Runner ok(world, Parse(json::parse(R"({"steps": [
        {"debug": "SayReady", "args": {"who": "ball"}}, {"until": {"log": "ready ball"}, "timeout": 1}]})")));
    std::string error;
    EXPECT_TRUE(ok.Run(error)) << error;

    Runner late(world, Parse(json::parse(R"({"dt": 0.1, "steps": [{"until": {"log": "never said"}, "timeout": 0.5}]})")));
    EXPECT_FALSE(late.Run(error));
    EXPECT_NE(error.find("steps[0]"), std::string::npos);
    EXPECT_FALSE(late.Output()["completed"].get<bool>());
}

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
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.step << " -> " << error;
    }
}

TEST_F(RunnerTest, TracksNamedObjects) {
    world.CreateObject("Ball").transform().SetPosition({1, 2, 3});
    Runner runner(world, Parse(json::parse(R"({"track": ["Ball", "Ghost"], "steps": [{"frames": 1}]})")));
    std::string error;
    ASSERT_TRUE(runner.Run(error));
    json out = runner.Output();
    EXPECT_EQ(out["objects"]["Ball"], json::array({1.0, 2.0, 3.0}));
    EXPECT_TRUE(out["objects"]["Ghost"].is_null());
}

TEST(AppOptions, ParsesTheCommandLine) {
    golf::AppOptions o;
    std::string error;
    ASSERT_TRUE(golf::ParseAppOptions({"--headless", "--run", "s.json", "--seed", "42", "--out", "o.json", "--store", "p"},
                                      o, error));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "s.json");
    EXPECT_EQ(o.seed.value(), 42u);
    EXPECT_EQ(o.out, "o.json");
    EXPECT_EQ(o.store, "p");

    const std::vector<std::vector<std::string>> bad = {
        {"--headless"}, {"--run"}, {"--seed", "-1"}, {"--seed", "12x"}, {"--bogus"},
        {"--headless", "--run", "s", "--screenshot", "x.png"}, {"--size", "10x10"}};
    for (const auto& args : bad) {
        golf::AppOptions options;
        EXPECT_FALSE(golf::ParseAppOptions(args, options, error)) << args[0];
    }
}

// The executable end to end: keys set by one run are in the store file for the next.
TEST(HeadlessExecutable, KeepsTheStoreBetweenRuns) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("golf-headless-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path store = dir / "store.sqlite", first = dir / "first.json", second = dir / "second.json";
    std::ofstream(first) << R"({"steps": [{"set": {"key": "GemAmount", "int": 12}}]})";
    std::ofstream(second) << R"({"steps": [{"frames": 1}]})";
    std::string golf = std::string(GOLF_BIN_DIR) + "/golf";
    auto run = [&](const fs::path& script, const fs::path& out) {
        std::string cmd = golf + " --headless --run " + script.string() + " --store " + store.string() +
                          " --out " + out.string() + " 2>/dev/null";
        return std::system(cmd.c_str());
    };
    ASSERT_EQ(run(first, dir / "out1.json"), 0);
    ASSERT_EQ(run(second, dir / "out2.json"), 0);
    json out = json::parse(std::ifstream(dir / "out2.json"));
    EXPECT_EQ(out["store"]["GemAmount"], 12);
    std::ofstream(dir / "bad.json") << "{not json";
    EXPECT_NE(run(dir / "bad.json", dir / "out3.json"), 0);
    fs::remove_all(dir);
}

}  // namespace

namespace {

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

TEST_F(RunnerTest, ClicksAndDragsGoThroughTheRealPointerRouting) {
    eng::GameObject& canvas = eng::ui::CreateCanvas(world, "HUD");
    int clicks = 0;
    auto& retry = eng::ui::CreateButton(canvas, "RetryButton", eng::ui::Placement::At({600, -300}, {300, 100}), "Retry");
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
    EXPECT_EQ(counter.begins, 1);
    EXPECT_EQ(counter.ends, 1);
    EXPECT_GE(counter.drags, 6);
    EXPECT_NEAR(counter.last.y, 200, 1e-3);

    Runner missing(world, Parse(json::parse(R"({"steps": [{"click": "NoSuchButton"}]})")));
    EXPECT_FALSE(missing.Run(error));
    EXPECT_NE(error.find("NoSuchButton"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(RunnerTest, WaitsForNodesAndPopupsAndReportsThem) {
    eng::GameObject& canvas = eng::ui::CreateCanvas(world, "HUD");
    auto& nav = eng::ui::CreateNavigation(canvas, "Screens", {"PlayNode", "FinishNode"}, "PlayNode");
    eng::ui::CreatePopup(canvas, eng::ui::PopupDesc("OutOfBounds").Labels({"line"}));
    eng::ui::Popups::ClearShown();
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
    EXPECT_EQ(out["popups"][0]["labels"], json::array({"Penalty: +1 Shot"}));

    Runner never(world, Parse(json::parse(R"({"dt": 0.1, "steps": [{"until": {"popup": "Popup1"}, "timeout": 0.3}]})")));
    EXPECT_FALSE(never.Run(error));
}

}  // namespace
