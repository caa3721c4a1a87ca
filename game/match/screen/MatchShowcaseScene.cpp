/*
 * Sets up a ready-made match of one player against five stationary opponents, without a lobby.
 * BuildMatch loads the match data, stores the mode and levels in MatchInfo, then creates the
 * controller, ball, cameras and screen in that order, since each step uses objects from the ones
 * before. The opponents are then seated and registered, and play is enabled last. Register makes
 * both scenes available by name and adds a debug action that finds balls by the seat number at the
 * end of their object names.
 */
#include "game/match/screen/MatchShowcaseScene.h"

#include <optional>
#include <string>

#include "engine/core/DebugActions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/cameras/CameraRig.h"
#include "game/match/MatchBot.h"
#include "game/match/MatchCatalog.h"
#include "game/match/MatchInfo.h"
#include "game/match/MultiplayerControl.h"
#include "game/match/controllers/ClosestGameController.h"
#include "game/match/controllers/RaceGameController.h"
#include "game/match/screen/BallNameTag.h"
#include "game/match/screen/MatchScreen.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/ball/BallFactory.h"
#include "game/play/course/CourseRegistry.h"
#include "game/play/input/GameInputController.h"
#include "game/play/input/PlayRigInputs.h"
#include "game/profile/GolfInfo.h"

namespace golf {

namespace {

constexpr int kAvatars = 64;

// An opponent that stays on its tee slot: at the time-out it reports its distance to the cup.
class ShowcaseBot : public MatchBot {
public:
    // Tee position of this bot, kept so that RestartBot can put the ball back there.
    eng::Vector3 slot;
    bool finished = false;

    // Reports a holed ball once per hole: the finished flag blocks a second report from here or
    // from CheckInHole until RestartBot clears it. A knocked-out bot reports nothing.
    void HoleOut() {
        if (finished || botDead || !MatchController::Instance) return;
        finished = true;
        // Scale zero hides the ball while its object and components stay active. RestartBot
        // restores the size.
        transform().SetLocalScale(eng::vec3::zero);
        // The scores match what BallBehaviour::BallInHole reports for the player: -1 in closest
        // mode and 0 in a race.
        MatchController::Instance->UpdateScore(closest() ? "-1" : "0", botName, true);
    }
    // Shares the finished flag with HoleOut, so a bot that has already holed out does not
    // overwrite its score with a distance. Without a local player's ball the reported distance is
    // 0.
    void CheckInHole() override {
        if (finished || botDead || !MatchController::Instance) return;
        finished = true;
        MatchController::Instance->UpdateScore(
            eng::Format::Plain(BallBehaviour::LocalPlayerInstance ? DistanceToCup() : 0.0f), botName, false);
    }
    // Also used by BuildMatch to place the bot for the first time, so slot must be set before the
    // call.
    void RestartBot() override {
        finished = false;
        transform().SetPosition(slot);
        transform().SetLocalScale(eng::Vector3(BallBehaviour::kNormalScale));
    }

private:
    static bool closest() { return MatchInfo::SetModeType == MatchInfo::ModeType::Closest; }
    // Straight-line distance from the ball to the cup object, or 0 when the world has no cup.
    float DistanceToCup() const {
        eng::GameObject* cup = BallBehaviour::FindHole();
        return cup ? eng::Distance(cup->transform().position(), transform().position()) : 0.0f;
    }
};

// Loads the data on the first call and keeps it in a static, so the returned pointer stays usable
// by controllers across scene builds. A failed load leaves the static empty, and the next call
// tries again.
const MultiplayerControl* MatchData() {
    static std::optional<MultiplayerControl> data;
    if (!data) {
        std::string error;
        data = MultiplayerControl::Load(FindContentDir(), kAvatars, &error);
        if (!data) eng::Log::Error("MatchShowcase: " + error);
    }
    return data ? &*data : nullptr;
}

// Names the tag element after the ball's object, so the ball must have its final name before this
// runs.
void NameTag(eng::GameObject& canvas, eng::Transform& ball, const std::string& name) {
    eng::GameObject& tag = eng::ui::CreateElement(canvas, "NameTag_" + ball.gameObject().name(),
                                                  eng::ui::Placement::At({0, 0}, {300, 64}));
    eng::ui::CreateText(tag, "Name", eng::ui::Placement::Stretch(), name, 44);
    tag.AddComponent<BallNameTag>().target = &ball;
}

eng::GameObject& BotBall(eng::World& world, const std::string& name, int seat, int skin) {
    // The seat suffix, as in "Name_3", is what the "ShowcaseHoleOut" action searches for.
    eng::GameObject& o = world.CreateObject(name + "_" + std::to_string(seat));
    o.SetTag("ballbot");
    o.transform().SetLocalScale(eng::Vector3(BallBehaviour::kNormalScale));
    o.AddComponent<eng::MeshFilter>().mesh = eng::Mesh::Sphere(0.5f);
    o.AddComponent<eng::MeshRenderer>().material.mainTexture = "BallSkin" + std::to_string(skin);
    return o;
}

// Shared by both scenes; the controller type and the mode have to be passed as a matching pair.
template <class Controller>
void BuildMatch(eng::World& world, MatchInfo::ModeType mode) {
    const MultiplayerControl* data = MatchData();
    std::string error;
    const std::optional<MatchCatalog> holes = LoadMatchCatalog(FindContentDir(), &error);
    if (!data || !holes) {
        eng::Log::Error("MatchShowcase: no match data: " + error);
        return;
    }
    // The mode is stored before any match object exists, because the ball's Start and the bots'
    // closest() read it from here.
    MatchInfo::SetModeType = mode;
    MatchInfo::LastMatchId = 0;
    const std::vector<std::string>& levels =
        mode == MatchInfo::ModeType::Closest ? holes->closestLevels : holes->raceLevels;
    // The match uses the first five levels of the mode's list, and the first of them is
    // instantiated below.
    MatchInfo::tournamentMatches.assign(levels.begin(), levels.begin() + 5);

    auto& race = world.CreateObject("MatchController").AddComponentWith<Controller>([&](auto& c) {
        c.controlData = data;
    });
    // Start location 0 belongs to the player; locations 1 to 5 go to the bots by seat.
    BallBehaviour& ball = BallFactory::Create(world, holes->startLocation[0]);
    PlayRigInputs::Connect(world);
    const CameraRig rig = BuildCameraRig(world, ball.transform());
    race.loserCam = rig.loserCam;
    race.levelParent = rig.zoneRoot;
    // Needs the controller and the ball, and returns the canvas that the name tags are put on.
    eng::GameObject& canvas = MatchScreen::Build(world, race, ball);

    const std::string player = GolfInfo::UserName();
    // Follows the bots' naming pattern with seat 0, and comes before NameTag, which reads the
    // object's name.
    ball.gameObject().SetName(player + "_0");
    NameTag(canvas, ball.transform(), player);
    std::vector<ShowcaseBot*> bots;
    for (int seat = 1; seat <= 5; ++seat) {
        // Roster names count from 0 and seats from 1, so seat 1 takes botNames[0]. An entry that
        // does not parse gives a name such as "Bot1" here and avatar 0 below.
        const std::optional<RosterEntry> entry = ParseRosterEntry(data->botNames[size_t(seat - 1)]);
        const std::string name = entry ? entry->displayName : "Bot" + std::to_string(seat);
        // Steps through the skins five at a time and wraps at the skin count, which keeps the
        // index in range.
        eng::GameObject& o = BotBall(world, name, seat, (seat * 5) % BallFactory::kSkinCount);
        auto& bot = o.AddComponent<ShowcaseBot>();
        bot.botName = name;
        bot.slot = holes->startLocation[size_t(seat)];
        bot.RestartBot();
        NameTag(canvas, o.transform(), name);
        bots.push_back(&bot);
    }

    if (eng::GameObject* hole = eng::Resources::Instantiate(MatchInfo::tournamentMatches[0], rig.zoneRoot))
        hole->SetActive(true);
    // The player goes in ahead of the bots, who follow in seat order.
    race.AddPlayerList(player, GolfInfo::AvatarNum(), GolfInfo::XLevel());
    for (int seat = 1; seat <= 5; ++seat) {
        const std::optional<RosterEntry> entry = ParseRosterEntry(data->botNames[size_t(seat - 1)]);
        race.AddBotToPlayerList(bots[size_t(seat - 1)]->botName, entry ? entry->avatar : 0, seat, seat);
        // Levels run 3, 6, 9, 12 and 15, which EndPlayerEntry::BotRank turns into five different
        // names, from "Amateur" to "Heavyweight".
        race.SetBotLevel(seat, 3 * seat);
        race.golfBots.push_back(bots[size_t(seat - 1)]);
    }
    // Input and the match are switched on last, once the balls, the hole and the player list are
    // in place.
    GameInputController::IsEnabled = true;
    race.gameEnabled = true;
}

}  // namespace

void MatchShowcaseScene::Build(eng::World& world) { BuildMatch<RaceGameController>(world, MatchInfo::ModeType::Race); }

void MatchShowcaseScene::BuildClosest(eng::World& world) {
    BuildMatch<ClosestGameController>(world, MatchInfo::ModeType::Closest);
}

void MatchShowcaseScene::Register() {
    eng::World::RegisterScene(Name, Build);
    eng::World::RegisterScene(ClosestName, BuildClosest);
    // Looks up the current world on each call, since the action is registered once and scenes
    // change afterwards.
    eng::DebugActions::Register("ShowcaseHoleOut", [](const nlohmann::json& args) {
        eng::World* world = eng::World::CurrentOrNull();
        if (!world || !args.contains("seats") || !args["seats"].is_array())
            return eng::Log::Warning("ShowcaseHoleOut: expected {\"seats\": [seat, ...]}");
        for (const nlohmann::json& seat : args["seats"]) {
            if (!seat.is_number_integer()) continue;
            // Seat 0 is the player, whose ball goes through the normal BallInHole path instead of
            // a bot's HoleOut.
            if (seat.get<int>() == 0) {
                if (BallBehaviour::LocalPlayerInstance) BallBehaviour::LocalPlayerInstance->BallInHole();
                continue;
            }
            // The underscore is part of the match, so seat 2 finds a name ending in "_2" but not
            // one ending in "_12". A seat without a bot does nothing.
            for (ShowcaseBot* bot : world->FindObjectsOfType<ShowcaseBot>())
                if (bot->gameObject().name().ends_with("_" + std::to_string(seat.get<int>()))) bot->HoleOut();
        }
    });
}

}  // namespace golf
