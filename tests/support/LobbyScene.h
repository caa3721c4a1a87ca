/*
 * Builds a complete match scene in memory and lets a test step it frame by frame. The constructor
 * resets the global state, writes the profile, installs the recording backend and then builds the
 * scene, which hands back the controller; the lobby is looked up last. Tests drive the world
 * through Run, RunUntil or Seated and then read controller, lobby and backend. The globals are
 * shared by the process, so only one LobbyScene should exist at a time.
 */
#pragma once
// A match scene as the menu opens it, for lobby and autoplay tests: a fresh profile with the given name, level and
// coins, the shipped match data and holes, a recording match controller and a backend that records currency calls.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/backend/BackendManager.h"
#include "game/match/MatchInfo.h"
#include "game/match/lobby/MatchLobby.h"
#include "game/play/course/CourseRegistry.h"
#include "game/play/input/GameInputController.h"
#include "game/profile/GolfInfo.h"
#include "game/scenes/MatchModeScene.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/RecordingMatchController.h"

namespace lobby_test {

inline constexpr float kFrame = testing_support::kFrame;

class RecordingBackend : public golf::BackendManager {
public:
    struct Call {
        std::string currency;
        long long amount;
    };
    std::vector<Call> added;
    // Keeps the call in order and does not pass it to the base class, so a test can compare
    // currency and amount exactly.
    void AddCurrency(const std::string& currencyType, long long amount) override {
        added.push_back({currencyType, amount});
    }
};

struct Profile {
    std::string name = "Player";
    int level = 1;
    int avatar = 4;
    std::string coins = "1000";
};

class LobbyScene {
public:
    LobbyScene(golf::MatchInfo::ModeType mode, const Profile& profile, uint64_t seed = 1) {
        eng::Time::Reset();
        eng::Log::SetEcho(false);
        eng::Log::Clear();
        golf::MatchInfo::Reset();
        golf::GameInputController::IsEnabled = false;
        eng::Random::InitState(seed);
        eng::PlayerPrefs::Use(std::make_shared<eng::MemorySettingsStore>());
        // An empty name skips the setter, leaving the new store without a user name.
        if (!profile.name.empty()) golf::GolfInfo::SetUserName(profile.name);
        golf::GolfInfo::SetXLevel(profile.level);
        golf::GolfInfo::SetAvatarNum(profile.avatar);
        golf::GolfInfo::SetCoinOfString(profile.coins);
        golf::BackendManager::instance = &backend;
        // A function-local static runs its initializer once per process, so later scenes reuse the
        // registered courses.
        static const bool registered = [] {
            golf::RegisterCourses(golf::FindContentDir(), golf::CourseLoad::OnFirstUse);
            return true;
        }();
        (void)registered;
        world.MakeCurrent();
        golf::MatchModeScene::Build(world, mode, [this](eng::GameObject& o) -> golf::MatchController& {
            controller = &o.AddComponent<testing_support::RecordingMatchController>();
            return *controller;
        });
        lobby = world.FindObjectOfType<golf::MatchLobby>();
    }
    ~LobbyScene() {
        // Runs before the members are destroyed. backend is declared after world and so goes
        // first; with the pointer cleared, nothing torn down with world can reach the dead backend
        // through it.
        golf::BackendManager::instance = nullptr;
        golf::MatchInfo::Reset();
        golf::GameInputController::IsEnabled = false;
    }

    void Run(float seconds) { testing_support::RunFor(world, seconds); }
    template <class F>
    bool RunUntil(float seconds, F&& done) {
        return testing_support::RunUntil(world, seconds, std::forward<F>(done));
    }
    // Until the fifth bot is seated.
    bool Seated() {
        // Fifteen seconds are 900 frames of 1/60 s; false means the lobby did not reach five bots
        // in that time.
        return RunUntil(15, [&] { return controller->bots.size() == 5; });
    }
    std::string Counter() const { return lobby->playerNumberText->text; }

    eng::World world;
    RecordingBackend backend;
    testing_support::RecordingMatchController* controller = nullptr;
    golf::MatchLobby* lobby = nullptr;
};

}  // namespace lobby_test
