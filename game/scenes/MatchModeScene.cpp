/*
 * Builds the match scene for both modes, race and closest: data, controller, ball, cameras, screen
 * and lobby, in that order because each step uses the ones before it. Register binds a scene name
 * to each mode and an optional controller factory; without a factory ModeController picks the real
 * controller. The lobby is the navigation graph's first node, and it receives the ball, the tee
 * slots and the bot template it needs to seat the players. Match data is loaded once and shared by
 * controller and lobby. The player's name tag comes last and waits by coroutine until the lobby
 * has named the ball.
 */
#include "game/scenes/MatchModeScene.h"

#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/DebugActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/kit/KitBuilder.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "engine/ui/kit/SceneLoader.h"
#include "engine/ui/kit/View.h"
#include "game/bots/BotCourseHooks.h"
#include "game/bots/BotUI.h"
#include "game/bots/GolfBot.h"
#include "game/bots/GolfBotFactory.h"
#include "game/cameras/CameraRig.h"
#include "game/map/MatchOffers.h"
#include "game/match/MatchCatalog.h"
#include "game/match/MatchController.h"
#include "game/match/MultiplayerControl.h"
#include "game/match/controllers/ClosestGameController.h"
#include "game/match/controllers/RaceGameController.h"
#include "game/match/lobby/MatchLobby.h"
#include "game/match/screen/MatchScreen.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/ball/BallFactory.h"
#include "game/play/course/CourseRegistry.h"
#include "game/play/input/CameraRotationInput.h"
#include "game/play/input/PlayRigInputs.h"
#include "game/play/shot/ShotSelector.h"
#include "game/scenes/AimingWidgetBuilder.h"
#include "game/scenes/CameraZoneHooks.h"

namespace golf {

using eng::ui::Placement;

namespace {

constexpr eng::Vector4 kPanel{0.13f, 0.17f, 0.32f, 1};
constexpr eng::Vector4 kSeat{0.2f, 0.26f, 0.45f, 1};

eng::ui::Text& Label(eng::GameObject& parent, std::string name, Placement p, std::string text = "", float size = 36) {
    return eng::ui::CreateText(parent, std::move(name), p, std::move(text), size);
}

// Pointers into one built seat, used to hand its parts to the lobby. The scene owns the objects.
struct SeatView {
    eng::ui::Image* avatar = nullptr;
    eng::ui::Text *name = nullptr, *level = nullptr, *rank = nullptr;
    eng::GameObject* spinner = nullptr;
};

// One seat: the avatar, then name, level and rank below it. `suffix` tells the seats apart ("Player", "Opp0"..).
SeatView Seat(eng::GameObject& row, const std::string& prefix, const std::string& suffix, float x) {
    eng::ui::Image& panel =
        eng::ui::CreateImage(row, prefix + "Seat" + suffix, Placement::At({x, 0}, {292, 410}), "", kSeat);
    // With prefix and suffix joined, the player's parts are called "PlayerName" or "PlayerLevel",
    // since that suffix is empty, and the first opponent's "OppName0" or "OppLevel0".
    SeatView v;
    v.avatar = &eng::ui::CreateImage(panel.gameObject(), prefix + "Avatar" + suffix, Placement::At({0, 90}, {170, 170}),
                                     "", {0.35f, 0.38f, 0.5f, 1});
    v.name = &Label(panel.gameObject(), prefix + "Name" + suffix, Placement::At({0, -35}, {288, 70}), "", 46);
    v.level = &Label(panel.gameObject(), prefix + "Level" + suffix, Placement::At({0, -100}, {284, 56}), "", 40);
    v.rank = &Label(panel.gameObject(), prefix + "Rank" + suffix, Placement::At({0, -158}, {284, 56}), "", 40);
    return v;
}

// Fills the lobby node and stores each changeable text and picture in the MatchLobby, which
// updates them from then on. The texts given here are only what shows before its first update.
void LobbyView(eng::GameObject& node, MatchLobby& lobby) {
    eng::ui::CreateImage(node, "LobbyPanel", Placement::Stretch(40), "", kPanel);
    Label(node, "LobbyTitle", Placement::Anchored({0.5f, 1}, {0, -90}, {1000, 100}), "Finding Players", 56);
    lobby.playerNumberText =
        &Label(node, "PlayerNumberText", Placement::Anchored({0.5f, 0}, {0, 150}, {600, 80}), "1 of 6 Players", 44);
    eng::GameObject& row = eng::ui::CreateElement(node, "Seats", Placement::At({0, 30}, {1860, 420}));
    // Seats are 305 apart and 292 wide, leaving 13 between them. The player stands at -762.5, and
    // five opponents end at -762.5 + 5 * 305 = 762.5, so the row is centred. Another number of
    // opponents needs a new start or step.
    const SeatView you = Seat(row, "Player", "", -762.5f);
    lobby.playerAvatar = you.avatar;
    lobby.playerNameText = you.name;
    lobby.playerExText = you.level;
    lobby.playerRankText = you.rank;
    for (int i = 0; i < MatchLobby::kOpponents; ++i) {
        const std::string n = std::to_string(i);
        SeatView seat = Seat(row, "Opp", n, -762.5f + 305.0f * float(i + 1));
        eng::GameObject& spinner = eng::ui::CreateImage(seat.avatar->gameObject(), "Spinner" + n,
                                                        Placement::Stretch(50), "spinner", {1, 1, 1, 0.8f})
                                       .gameObject();
        // The five lists grow together, so index i means the same opponent in each of them. An
        // entry left out of one would shift the later seats.
        lobby.oppAvatar.push_back(seat.avatar);
        lobby.oppNameText.push_back(seat.name);
        lobby.oppExText.push_back(seat.level);
        lobby.oppRankText.push_back(seat.rank);
        lobby.oppLevelSpinners.push_back(&spinner);
    }
    eng::ui::CreateButton(node, "LeaveButton", Placement::Anchored({0, 0}, {200, 150}, {260, 110}), "Leave",
                          [&lobby] { lobby.LeaveRoom(); });
}

// Loads the tiers into one read-only object that can be shared. On failure the reason is logged
// and the result is null, so the scene is still built and whoever receives the pointer must allow
// for null.
std::shared_ptr<const MultiplayerControl> LoadMatchData() {
    std::string error;
    auto control = MatchOffers::LoadTiers(FindContentDir(), error);
    if (!control) {
        eng::Log::Error("Match data: " + error);
        return nullptr;
    }
    return std::make_shared<const MultiplayerControl>(std::move(*control));
}

// Only the start positions are taken from the catalogue; the rest is dropped on return. A failed
// load logs the reason and gives an empty list, so check the size before indexing.
std::vector<eng::Vector3> LoadTeeSlots() {
    std::string error;
    auto catalog = LoadMatchCatalog(FindContentDir(), &error);
    if (!catalog) {
        eng::Log::Error("Match holes: " + error);
        return {};
    }
    return catalog->startLocation;
}

// The player's ball gets the bots' own name tag, once the lobby has seated the player and named the ball after
// them ("Name_0"); the lobby does that as it starts, after the scene is built.
eng::Coroutine NameTagWhenSeated(BotUI& tag, eng::Transform& ball) {
    // The ball is looked at only while it is live: a scene left before the seating takes it away.
    co_await eng::Until(
        [&tag, &ball] { return tag.world().IsLive(&ball) && ball.gameObject().name().ends_with("_0"); });
    // Cuts off the seat mark, so "Guest7_0" is shown as "Guest7". The wait above guarantees that
    // the name ends in "_0", so it has at least the two characters removed here. The ball itself
    // keeps its full name.
    std::string name = ball.gameObject().name();
    name.resize(name.size() - 2);
    tag.SetTarget(&ball, name);
}

// The tag component runs the coroutine itself, and the coroutine holds references to the tag and
// the ball. A template without a BotUI gives a tag that is never bound to the ball.
void PlayerNameTag(eng::GameObject& tags, BallBehaviour& ball) {
    eng::GameObject& tag = eng::Instantiate(GolfBotFactory::NameTagTemplate(), &tags.transform());
    if (auto* ui = tag.GetComponent<BotUI>()) ui->StartCoroutine(NameTagWhenSeated(*ui, ball.transform()));
}

// Ends the hole at once for the given seats (0 the player, 1-5 the bots by their seat), as if they had holed out,
// so a script reaches a knock-out or the end of a match in seconds.
void HoleOut(const nlohmann::json& args) {
    eng::World* world = eng::World::CurrentOrNull();
    // The key is tested before it is read, because reading a missing key from a const JSON object
    // is undefined. Without a world or a proper list nothing is holed out.
    if (!world || !args.contains("seats") || !args["seats"].is_array())
        return eng::Log::Warning("HoleOut: expected {\"seats\": [seat, ...]}");
    for (const nlohmann::json& seat : args["seats"]) {
        // Entries that are not whole numbers are skipped and the rest still count.
        if (!seat.is_number_integer()) continue;
        const int n = seat.get<int>();
        if (n == 0) {
            if (BallBehaviour::LocalPlayerInstance) BallBehaviour::LocalPlayerInstance->BallInHole();
            continue;
        }
        // Bots carry their seat at the end of their name, so [0, 3] holes out the player and the
        // bot whose name ends in "_3". The underscore keeps seat 1 from matching a name that ends
        // in "_11". A seat with no bot has no effect.
        for (GolfBot* bot : world->FindObjectsOfType<GolfBot>())
            if (bot->gameObject().name().ends_with("_" + std::to_string(n))) bot->BallInHole();
    }
}

// Creates the controller for the mode; anything but Closest becomes a race. The controller gets a
// plain pointer that may be null and does not keep the data alive.
MatchController& ModeController(eng::GameObject& object, MatchInfo::ModeType mode, const MultiplayerControl* data) {
    auto wire = [data](KnockoutController& c) { c.controlData = data; };
    if (mode == MatchInfo::ModeType::Closest) return object.AddComponentWith<ClosestGameController>(wire);
    return object.AddComponentWith<RaceGameController>(wire);
}

}  // namespace

void MatchModeScene::Build(eng::World& world, MatchInfo::ModeType mode, const ControllerFactory& controller) {
    // The mode is global state, set before anything is built so that code reading it during the
    // build sees this scene's mode and not the previous one's.
    MatchInfo::SetModeType = mode;
    if (!world.Service<eng::ui::EventSystem>()) eng::ui::EventSystem::Install(world);
    CameraZoneHooks::Install(world);
    BotCourseHooks::Install(world);
    world.BeginBuild();

    // This local pointer ends with Build. The copy stored in the lobby below keeps the data alive
    // for the controller's plain pointer, so that copy must stay even if the lobby stops reading
    // it.
    const std::shared_ptr<const MultiplayerControl> data = LoadMatchData();
    eng::GameObject& control = world.CreateObject("MatchController");
    // A supplied factory replaces the choice by mode entirely and is not given the match data.
    MatchController& matchController = controller ? controller(control) : ModeController(control, mode, data.get());

    // Raised by half its scale, so that a ball one scale across rests on y = 0.
    BallBehaviour& ball = BallFactory::Create(world, {0, BallBehaviour::kNormalScale / 2, 0});
    PlayRigInputs::Connect(world);
    const CameraRig rig = BuildCameraRig(world, ball.transform());
    world.CreateObject("CameraRotationInput").AddComponent<CameraRotationInput>();

    eng::GameObject& tags = eng::ui::CreateCanvas(world, "PlayerUICanvas");
    tags.SetTag("PlayerUICanvas");
    // The match controller's own screen, with the lobby as its first node; a stand-in controller (tests) gets a
    // bare graph of the same nodes.
    auto* knockout = dynamic_cast<KnockoutController*>(&matchController);
    // Null for a controller that is not a KnockoutController. The camera links are then skipped,
    // and canvas and graph are made separately below.
    if (knockout) {
        knockout->loserCam = rig.loserCam;
        knockout->levelParent = rig.zoneRoot;
    }
    eng::GameObject& canvas = knockout ? MatchScreen::Build(world, *knockout, ball, LobbyNode)
                                       : eng::ui::CreateCanvas(world, "MatchCanvas", 1);
    ShotSelector& aiming = AimingWidgetBuilder::Build(canvas, ball);
    // `myController` is followed without a check, so MatchScreen::Build has to run first and set
    // it. The bare graph needs the same node names, because the lobby view and the back handler
    // look nodes up by name.
    auto& graph = knockout ? *knockout->myController
                           : eng::ui::CreateNavigation(
                                 canvas, "MatchGraph",
                                 {LobbyNode, "PlayNode", "KillHitNode", "EliminatedNode", "FinishNode"}, LobbyNode);
    AimingWidgetBuilder::AimOnlyOnPlayNode(aiming, graph);

    eng::GameObject& lobbyObject = world.CreateObject("Lobby");
    // Written against the base class so that both lobby types share it. It captures Build's locals
    // by reference and is only good for use inside this function.
    auto wire = [&](MatchLobby& lobby) {
        lobby.connectView = &graph;
        lobby.controlData = data;
        lobby.startLocation = LoadTeeSlots();
        lobby.myBall = &ball;
        lobby.botTemplate = GolfBotFactory::BotTemplate();
        lobby.levelParent = rig.zoneRoot;
        LobbyView(graph.Node(LobbyNode)->gameObject(), lobby);
        // Back leaves the room from the lobby and goes to the menu from the end view, as their buttons do. The
        // nodes between are the match's own steps, not places to go back to, so there the key does nothing.
        graph.onBack = [&graph, &lobby] {
            // This handler outlives Build, but the graph and the lobby it refers to are objects of
            // the world and not locals.
            if (graph.IsActive(LobbyNode))
                lobby.LeaveRoom();
            else if (graph.IsActive("FinishNode"))
                eng::ui::SceneLoader::LoadAsync("MainMenu");
            return true;
        };
    };
    // The same split as in ModeController, so lobby and controller agree on the mode.
    if (mode == MatchInfo::ModeType::Closest)
        lobbyObject.AddComponentWith<LobbyControlClosest>(wire);
    else
        lobbyObject.AddComponentWith<LobbyControlRace>(wire);
    world.EndBuild();
    // Its place after EndBuild is harmless to the wait: the coroutine tests the ball's name, not
    // an event, so a seating that has already happened is still noticed.
    PlayerNameTag(tags, ball);
}

// The factories are copied into the registered builders, which are called long after this returns.
// An empty one selects the mode's own controller.
void MatchModeScene::Register(ControllerFactory race, ControllerFactory closest) {
    eng::World::RegisterScene(RaceName, [race](eng::World& world) { Build(world, MatchInfo::ModeType::Race, race); });
    eng::World::RegisterScene(ClosestName,
                              [closest](eng::World& world) { Build(world, MatchInfo::ModeType::Closest, closest); });
    eng::DebugActions::Register("HoleOut", HoleOut);
}

}  // namespace golf
