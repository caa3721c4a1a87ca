#include "app/runner/GameSetup.h"

#include "app/runner/BackendSteps.h"
#include "app/runner/BotSteps.h"
#include "app/runner/EconomySteps.h"
#include "app/runner/InputSteps.h"
#include "app/runner/Runner.h"
#include "app/runner/ShotSteps.h"
#include "app/runner/SolutionSteps.h"
#include "app/runner/UiReports.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/DebugActions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/input/Screen.h"
#include "engine/services/DataFolder.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsJson.h"
#include "engine/ui/EventSystem.h"
#include "game/backend/BackendSettings.h"
#include "game/backend/LeaderboardScreens.h"
#include "game/economy/EconomyScenes.h"
#include "game/economy/EconomyServices.h"
#include "game/match/MatchInfo.h"
#include "game/play/course/CourseRegistry.h"
#include "game/profile/GolfInfo.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/MapScene.h"
#include "game/scenes/MatchModeScene.h"
#include "game/scenes/SingleMatchModeScene.h"
#include "game/scenes/StartScene.h"

namespace golf {
namespace {

// Runs only when the step has a "set" key, so reading it from the const JSON needs no check. Of
// several kinds in one step the first match wins, in the order int, string, delete. An "int" that
// isn't a whole number, such as 1.5, falls through to the later kinds and ends in the error if
// none fits.
runner::StepError SetStoredKey(runner::Runner&, const nlohmann::json& step) {
    const auto& set = step["set"];
    if (!set.is_object() || !set.contains("key") || !set["key"].is_string())
        return "set: expected {\"key\": K, \"int\": N} or {\"key\": K, \"string\": S}";
    std::string key = set["key"].get<std::string>();
    if (set.contains("int") && set["int"].is_number_integer()) {
        // Read as 64 bits so that the range check sees the real number: 2147483648 is refused
        // here, where a direct 32-bit read would already have changed it.
        int64_t v = set["int"].get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return "set: int: out of the 32-bit range";
        eng::PlayerPrefs::SetInt(key, int32_t(v));
        return {};
    }
    if (set.contains("string") && set["string"].is_string()) {
        eng::PlayerPrefs::SetString(key, set["string"].get<std::string>());
        return {};
    }
    if (set.contains("delete") && set["delete"] == true) {
        eng::PlayerPrefs::DeleteKey(key);
        return {};
    }
    return "set: " + key + ": expected an \"int\", a \"string\" or \"delete\": true";
}

void ReportStore(nlohmann::json& out) { out["store"] = eng::SettingsJson::Dump(eng::PlayerPrefs::Current()); }

// Each registration stores its handler under a key, so a second world's set-up replaces the
// runner's "set" and "store" entries instead of adding duplicates.
void RegisterRunnerExtensions() {
    runner::Runner::RegisterStep("set", SetStoredKey);
    runner::Runner::RegisterReport("store", ReportStore);
    runner::RegisterInputSteps();
    runner::RegisterUiReports();
    runner::RegisterShotSteps();
    runner::RegisterBotSteps();
    runner::RegisterEconomySteps();
    runner::RegisterBackendSteps();
}

// A play scene opened directly, without the map choosing a level, plays this one.
constexpr const char* kDefaultLevel = "Test_Flat";

// Both values are always written, so {"number": 3} alone also puts the name back to Test_Flat.
// Arguments that aren't an object leave the present level unchanged.
void SetLevel(const nlohmann::json& args) {
    if (!args.is_object()) return eng::Log::Warning("SetLevel: expected {\"name\": N, \"number\": K}");
    MatchInfo::LevelToLoad = args.value("name", std::string(kDefaultLevel));
    MatchInfo::LevelIntLoad = args.value("number", 1);
}

// Scenes and course resources are registered once per process; later worlds reuse them.
void RegisterScenesAndContent() {
    if (!eng::World::HasScene(SingleMatchModeScene::Name)) SingleMatchModeScene::Register();
    if (!eng::World::HasScene(MainMenuScene::Name)) MainMenuScene::Register();
    if (!eng::World::HasScene(MapScene::Name)) MapScene::Register();
    if (!eng::World::HasScene(MatchModeScene::RaceName)) MatchModeScene::Register();
    RegisterEconomyScenes();
    if (!eng::World::HasScene(StartScene::Name)) StartScene::Register();
    if (!eng::World::HasScene(LoadingScene::Name)) LoadingScene::Register();
    LeaderboardScreens::RegisterDebugActions();
    // The sounds the shop, the lobby, the rewards and the retry power-up play, from every scene.
    eng::audio::SoundPlayer::Register("MySounds", {"BallChange", "Reward", "SFX_Coins", "RetryShotPowerUp"});
    eng::DebugActions::Register("SetLevel", SetLevel);
    if (MatchInfo::LevelToLoad.empty()) SetLevel(nlohmann::json::object());
    static bool coursesRegistered = false;
    if (coursesRegistered) return;
    coursesRegistered = true;
    // Each course file is read when its hole is first loaded, so start-up reads none of them.
    RegisterCourses(FindContentDir(), CourseLoad::OnFirstUse);
}

}  // namespace

bool SetUpGame(eng::World& world, const AppOptions& options, std::string& error) {
    if (options.seed) eng::Random::InitState(*options.seed);
    std::optional<BackendSettings> backend =
        BackendSettings::Load(FindContentDir() / "backend.json", options.backendUrl, error);
    if (!backend) return false;
    BackendSettings::current = *backend;
    // The install id lives beside the store, so a --store folder is a whole device of its own.
    std::filesystem::path storeFile = options.store.empty()
                                          ? eng::DataFolder::Path(GolfInfo::DataFolderName) / GolfInfo::StoreFileName
                                          : std::filesystem::path(options.store);
    // A frame's settings are committed together when the frame ends, safe from a crash at once; the disk is
    // waited for at most once a second, and at once where the game flushes (purchases, pause, exit).
    eng::PlayerPrefs::UseDeviceStore(storeFile, {.holdUntilFlush = true, .syncEvery = std::chrono::seconds(1)});
    world.AddHook(eng::FramePhase::Render, [](float) { eng::PlayerPrefs::Commit(); });
    // The test store keeps its pending purchases beside the device's settings, as a store app would.
    EconomyServices::InstallFromContent(world, storeFile.parent_path() / "test-store.json");
    eng::Screen::SetSize(options.width, options.height);
    eng::ui::EventSystem::Install(world);
    RegisterRunnerExtensions();
    runner::RegisterSolutionStep(world);
    RegisterScenesAndContent();
    return true;
}

// Catches settings written after the last frame's flush. A script ending in a "set" step runs no
// frame afterwards, so without this the Render hook would never write that value.
void ShutDownGame(eng::World& world) { eng::PlayerPrefs::Flush(); }

}  // namespace golf
