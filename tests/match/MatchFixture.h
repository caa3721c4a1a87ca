#pragma once
// A match as the lobby leaves it, headless: the player's ball, five scripted bots that report through
// UpdateScore as bots do, the match screen wired to the controller, five registered holes (a tee, a cup and a par)
// with the first one loaded, and a tier of 100 coins entry, 400 prize and 10 trophies. Everything random is seeded.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "engine/ui/kit/Popups.h"
#include "game/backend/BackendManager.h"
#include "game/cameras/CameraTargetControl.h"
#include "game/match/MatchBot.h"
#include "game/match/MatchInfo.h"
#include "game/match/MultiplayerControl.h"
#include "game/match/boosters/InGameBoostersPanel.h"
#include "game/match/controllers/InitPlayerEntry.h"
#include "game/match/controllers/KnockoutController.h"
#include "game/match/screen/MatchScreen.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/ball/BallFactory.h"
#include "game/play/elements/HoleEffectControl.h"
#include "game/play/elements/triggerControl.h"
#include "game/play/input/GameInputController.h"
#include "game/play/level/GameStart.h"
#include "game/play/level/Level.h"
#include "game/profile/GolfInfo.h"
#include "tests/support/GameStatics.h"

namespace golf::test {

// A bot whose results the test decides: it holes out when told, and at a time-out reports where it lies (twice
// that in closest to the pin, as a bot still rolling does).
class ScriptedBot : public MatchBot {
public:
    float distance = 5;
    bool doubleAtTimeOut = false;
    bool finished = false;
    int restarts = 0;

    void Report(float score, bool inHole) {
        finished = true;
        MatchController::Instance->UpdateScore(eng::Format::Plain(score), botName, inHole);
    }
    void CheckInHole() override {
        if (!finished && !botDead) Report(doubleAtTimeOut ? 2 * distance : distance, false);
    }
    void RestartBot() override {
        finished = false;
        ++restarts;
    }
};

// A signed-in backend that keeps what it was sent.
class RecordingBackend : public BackendManager {
public:
    bool loggedIn = true;
    bool IsClientLoggedIn() const override { return loggedIn; }
    void AddCurrency(const std::string& code, long long amount) override {
        calls.push_back("AddCurrency " + code + " " + std::to_string(amount));
    }
    void SubtractCurrency(const std::string& code, long long amount) override {
        calls.push_back("SubtractCurrency " + code + " " + std::to_string(amount));
    }
    void UpdateDailyLeaders(long long value) override {
        calls.push_back("UpdateDailyLeaders " + std::to_string(value));
    }
    void UpdateTrophy(long long amount) override { calls.push_back("UpdateTrophy " + std::to_string(amount)); }
    void UpdateUserData(const std::string& key, const std::string& value, std::function<void()> ok,
                        std::function<void(const std::string&)>) override {
        calls.push_back("UserData " + key + "=" + value);
        ok();
    }
    std::vector<std::string> calls;
};

inline const std::vector<std::string> kBotNames{"Ace", "Birdie", "Chip", "Divot", "Eagle"};
constexpr int kHolePar = 4;
constexpr float kFrame = 0.05f;

// Holes named "MatchHole0".."MatchHole4": a tee at the origin and the cup 10 units ahead.
inline void RegisterHoles() {
    for (int i = 0; i < KnockoutController::kMatchHoles; ++i) {
        const std::string name = "MatchHole" + std::to_string(i);
        if (eng::Resources::Has(name)) continue;
        eng::Resources::Register(name, [name](eng::World& world) {
            eng::GameObject& root = world.CreateObject(name);
            root.AddComponentWith<Level>([](Level& level) { level.par = kHolePar; });
            world.CreateObject(GameStart::TeeName, &root.transform());
            eng::GameObject& cup = world.CreateObject(GameStart::CupName, &root.transform());
            cup.transform().SetPosition({0, 0, 10});
            cup.AddComponent<triggerControl>();
            cup.AddComponentWith<HoleEffectControl>([](HoleEffectControl& effects) {
                for (int n = 0; n < 8; ++n)
                    effects.effects.push_back(
                        [](eng::World& w) -> eng::GameObject& { return w.CreateObject("HoleEffect"); });
            });
            return &root;
        });
    }
    for (const char* scene : {"RaceMode", "ClosestMode", "MainMenu"})
        if (!eng::World::HasScene(scene)) eng::World::RegisterScene(scene, [](eng::World&) {});
}

// The statics of a fresh start of the app, with the random source seeded.
inline void ResetStatics(uint64_t seed) {
    testing_support::ResetGameStatics();
    eng::Random::InitState(seed);
}

class MatchFixture {
public:
    explicit MatchFixture(MatchInfo::ModeType mode, uint64_t seed = 7) {
        ResetStatics(seed);
        world.MakeCurrent();
        eng::PhysicsWorld::Get(world).SetGravity({0, 0, 0});
        RegisterHoles();
        MatchInfo::SetModeType = mode;
        MatchInfo::LastMatchId = 0;
        for (int i = 0; i < KnockoutController::kMatchHoles; ++i)
            MatchInfo::tournamentMatches.push_back("MatchHole" + std::to_string(i));
        data.gameMatch = {{.entryFee = 100, .prize = 400, .place1 = 10}};
        GolfInfo::SetCash(1000);
        GolfInfo::SetCrownAmount(50);
        GolfInfo::SetXPoint(10);
        GolfInfo::SetMaxPoint(40);
    }
    // Leaves the statics as it found them, for whatever runs next in the process.
    ~MatchFixture() {
        BackendManager::instance = nullptr;
        testing_support::ResetGameStatics();
    }

    // The lobby's part: seats everyone, loads the first hole and enables play.
    template <class Controller>
    Controller& Start(const std::string& playerName = "Player") {
        world.BeginBuild();
        ball = &BallFactory::Create(world, {0, BallBehaviour::kNormalScale / 2, 0});
        ball->gameObject().SetName(playerName + "_0");
        auto& controller = world.CreateObject("MatchController").AddComponentWith<Controller>([&](Controller& c) {
            c.controlData = &data;
        });
        MatchScreen::Build(world, controller, *ball);
        eng::GameObject& loser = world.CreateObject("LoserCam");
        loser.SetActive(false);
        controller.loserCam = &loser.AddComponent<CameraTargetControl>();
        for (int seat = 1; seat <= 5; ++seat) {
            eng::GameObject& object = world.CreateObject(kBotNames[size_t(seat - 1)] + "_" + std::to_string(seat));
            object.transform().SetPosition({float(seat), 0, 0});
            auto& bot = object.AddComponent<ScriptedBot>();
            bot.botName = kBotNames[size_t(seat - 1)];
            bot.doubleAtTimeOut = MatchInfo::SetModeType == MatchInfo::ModeType::Closest;
            bots.push_back(&bot);
        }
        world.EndBuild();
        eng::GameObject* hole = eng::Resources::Instantiate(MatchInfo::tournamentMatches[0]);
        hole->SetActive(true);
        world.Step(kFrame);
        controller.AddPlayerList(playerName, 2, 6);
        for (int seat = 1; seat <= 5; ++seat) {
            controller.AddBotToPlayerList(kBotNames[size_t(seat - 1)], seat + 3, seat, seat);
            controller.SetBotLevel(seat, 5 * seat);
            controller.golfBots.push_back(bots[size_t(seat - 1)]);
        }
        controller.gameEnabled = true;
        match = &controller;
        return controller;
    }

    // Puts the player's ball `distance` from the cup, on the way from the tee.
    void PlaceBall(float distance) {
        const eng::Vector3 at{0, BallBehaviour::kNormalScale / 2, 10 - distance};
        ball->transform().SetPosition(at);
        ball->cachedRigidbody->SetPosition(at);
    }
    ScriptedBot& Bot(int seat) { return *bots[size_t(seat - 1)]; }
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world.Step(kFrame);
    }
    // Runs until the next hole is in play or the match has reached its end view.
    void UntilNextHoleOrEnd() {
        for (int i = 0; i < 400 && !(match->gameEnabled || Node() == "FinishNode"); ++i) world.Step(kFrame);
    }
    std::string Node() const { return match->myController->currentNode(); }
    std::string EntryText(int seat) const { return match->playerScore[size_t(seat)]->playerInfoText->text; }
    bool EntryLost(int seat) const { return match->playerScore[size_t(seat)]->lostImage->activeSelf(); }
    int HoleEffectsPlayed() const {
        int count = 0;
        for (eng::GameObject* object : world.Objects()) count += object->name() == "HoleEffect";
        return count;
    }
    // The bots still in the match, by seat.
    std::vector<ScriptedBot*> BotsLeft() const {
        std::vector<ScriptedBot*> left;
        for (MatchBot* bot : match->golfBots) left.push_back(static_cast<ScriptedBot*>(bot));
        return left;
    }
    std::vector<int> SeatsLeft() const {
        std::vector<int> seats;
        for (const MpPlayer& r : match->playerListEntries) seats.push_back(r.actorId);
        return seats;
    }

    eng::World world;
    MultiplayerControl data;
    BallBehaviour* ball = nullptr;
    std::vector<ScriptedBot*> bots;
    KnockoutController* match = nullptr;
};

}  // namespace golf::test
