/*
 * Builds the match canvas and hands the controller pointers to the widgets it has to update. Build
 * creates the navigation graph first, because the later steps hang their widgets under its nodes:
 * Hud fills "PlayNode", EndView fills "FinishNode", and the two middle nodes get one label each.
 * From then on control runs through callbacks: the buttons and the finish view's shown event call
 * methods on the controller. Those callbacks hold the controller by reference, so it has to
 * outlive the canvas.
 */
#include "game/match/screen/MatchScreen.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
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
#include "game/match/boosters/BoosterPanelBuilder.h"
#include "game/match/chat/ChatPanelBuilder.h"
#include "game/match/controllers/InitPlayerEntry.h"
#include "game/match/controllers/KnockoutController.h"
#include "game/match/standings/StandingsBuilder.h"
#include "game/ui/InGameCanvas.h"

namespace golf {

using eng::ui::Placement;

namespace {

eng::ui::Text& Label(eng::GameObject& parent, std::string name, Placement p, std::string text = "", float size = 36) {
    return eng::ui::CreateText(parent, std::move(name), p, std::move(text), size);
}

// Creates one row per seat and appends its entry to the controller's playerScore in seat order, so
// on a list that starts empty index 2 is seat 2.
void PlayerList(eng::GameObject& play, KnockoutController& c) {
    eng::GameObject& list =
        eng::ui::CreateElement(play, "PlayerList", Placement::Anchored({0, 1}, {30, -30}, {420, 6 * 78.0f}));
    for (int seat = 0; seat < MatchScreen::kSeats; ++seat) {
        // Rows step down by 78 units and are 72 high, which leaves a gap of 6. Seat 5 starts at
        // -390, inside the list's height of 468.
        eng::GameObject& row =
            eng::ui::CreateElement(list, "PlayerEntry" + std::to_string(seat),
                                   Placement::Anchored({0, 1}, {0, -78.0f * float(seat)}, {420, 72}));
        eng::ui::CreateImage(row, "Back", Placement::Stretch(), "", {0, 0, 0, 0.85f});
        auto& entry = row.AddComponent<InitPlayerEntry>();
        const std::string n = std::to_string(seat);
        entry.avatar = &eng::ui::CreateImage(row, "Avatar" + n, Placement::Anchored({0, 0.5f}, {6, 0}, {62, 62}), "",
                                             {0.55f, 0.65f, 0.8f, 1});
        entry.playerInfoText =
            &Label(row, "PlayerInfo" + n, Placement::Anchored({0, 0.5f}, {80, 0}, {330, 70}), "", 46);
        entry.playerInfoText->alignment = eng::ui::TextAnchor::MiddleLeft;
        // The red overlay shares the avatar's placement and size, so it covers the picture exactly
        // once it is switched on.
        entry.lostImage = &eng::ui::CreateImage(row, "Lost", Placement::Anchored({0, 0.5f}, {6, 0}, {62, 62}), "",
                                                {0.85f, 0.1f, 0.1f, 0.8f})
                               .gameObject();
        entry.lostImage->SetActive(false);
        c.playerScore.push_back(&entry);
    }
}

// The play node carries the widgets of the running match. The booster panel also receives the
// canvas itself and the ball, so both must exist by now.
void Hud(eng::GameObject& canvas, eng::GameObject& play, KnockoutController& c, BallBehaviour& ball) {
    PlayerList(play, c);
    // The background and the text are children of this object, so switching it on or off shows or
    // hides the whole timer.
    c.timerObject = &eng::ui::CreateElement(play, "Timer", Placement::Anchored({0.5f, 1}, {0, -40}, {220, 120}));
    eng::ui::CreateImage(*c.timerObject, "TimerBack", Placement::Stretch(), "button", {0.1f, 0.1f, 0.1f, 0.6f});
    c.timerText = &Label(*c.timerObject, "TimerText", Placement::Stretch(), "", 72);
    c.timerObject->SetActive(false);
    // The lambda captures the controller by reference, not a copy, so a press acts on the live
    // match.
    eng::ui::CreateButton(play, "BirdsEyeButton", Placement::Anchored({1, 1}, {-40, -40}, {160, 160}), "Bird",
                          [&c] { c.BirdsEyeButton(); });
    BoosterPanelBuilder::Build(canvas, play, ball, false);
    ChatPanelBuilder::Build(play);
}

// Text fields stay empty here and are handed to the controller by pointer; only fixed captions
// such as "x2" and the reward names are written now.
void EndView(eng::GameObject& finish, KnockoutController& c) {
    eng::ui::CreateImage(finish, "EndBack", Placement::Stretch(), "", {0.05f, 0.1f, 0.2f, 0.85f});
    c.endViewAnimator = &finish.AddComponent<eng::Animator>();
    c.winPlaceText = &Label(finish, "WinPlaceText", Placement::Anchored({0.5f, 1}, {0, -50}, {900, 130}), "", 84);
    c.multiplierObject =
        &eng::ui::CreateElement(finish, "Multiplier", Placement::Anchored({1, 1}, {-60, -60}, {200, 100}));
    Label(*c.multiplierObject, "MultiplierText", Placement::Stretch(), "x2", 60);
    // Starts hidden, together with its "x2" label, which is a child of it.
    c.multiplierObject->SetActive(false);
    eng::GameObject& rewards =
        eng::ui::CreateElement(finish, "Rewards", Placement::Anchored({1, 0.5f}, {-60, 40}, {620, 420}));
    // Adds one reward line of three columns: caption, total and amount won. The last two
    // parameters are references to pointers, so passing c.coinText and c.coinWonText sets those
    // controller fields directly. The name also prefixes the object names: "Coins" gives
    // "CoinsName", "CoinsText" and "CoinsWonText".
    auto line = [&](const char* name, float y, eng::ui::Text*& total, eng::ui::Text*& won) {
        Label(rewards, std::string(name) + "Name", Placement::Anchored({0, 1}, {0, y}, {200, 90}), name);
        total = &Label(rewards, std::string(name) + "Text", Placement::Anchored({0, 1}, {210, y}, {220, 90}));
        won = &Label(rewards, std::string(name) + "WonText", Placement::Anchored({0, 1}, {440, y}, {180, 90}));
    };
    // Lines are 90 high and 110 apart, so 20 units stay free between them.
    line("Coins", 0, c.coinText, c.coinWonText);
    line("Trophies", -110, c.crownText, c.crownWonText);
    line("XP", -220, c.pointsText, c.pointsWonText);
    // The rows come back top first, the order in which MatchStandings::Fill expects them.
    c.endEntries = StandingsBuilder::Build(finish);
    eng::ui::CreateButton(finish, "RetryButton", Placement::Anchored({0.5f, 0}, {-380, 60}, {340, 120}), "Retry",
                          [&c] { c.RetryMode(); });
    eng::ui::CreateButton(finish, "RetryMultiplierButton", Placement::Anchored({0.5f, 0}, {0, 60}, {340, 120}),
                          "Retry x2", [&c] { c.RetryModeMultiplier(); });
    // Leaving for the menu needs nothing from the controller, so this callback captures nothing.
    eng::ui::CreateButton(finish, "MainMenuButton", Placement::Anchored({0.5f, 0}, {380, 60}, {340, 120}), "Menu",
                          [] { eng::ui::SceneLoader::LoadAsync("MainMenu"); });
}

// Popups hang on the canvas, not on a graph node. The empty strings reserve label slots whose text
// is set later: two in the first two popups, one in "OutOfBounds".
void Popups(eng::GameObject& canvas) {
    using eng::ui::PopupDesc;
    eng::ui::CreatePopup(canvas, PopupDesc("Popup1").Labels({"", ""}).Button("OK"));
    eng::ui::CreatePopup(canvas, PopupDesc("Popup2").Labels({"", ""}).Images(1).Button("OK"));
    eng::ui::CreatePopup(canvas, PopupDesc("OutOfBounds").Labels({""}).Button("OK").Size({800, 300}));
}

}  // namespace

eng::GameObject& MatchScreen::Build(eng::World& world, KnockoutController& c, BallBehaviour& ball,
                                    const char* firstNode) {
    // Installs an event system only when the world has none, so a scene that already brought its
    // own keeps it.
    if (!world.Service<eng::ui::EventSystem>()) eng::ui::EventSystem::Install(world);
    eng::GameObject& canvas = eng::ui::CreateCanvas(world, "MatchCanvas");
    canvas.AddComponent<InGameCanvas>();
    // Each name looked up through graph.Node below has to be in this list, because the result is
    // dereferenced directly.
    std::vector<std::string> nodes = {"PlayNode", "KillHitNode", "EliminatedNode", "FinishNode"};
    // The extra node goes to the front, and the front node is the one the graph starts on. Without
    // it the graph starts on "PlayNode".
    if (firstNode) nodes.insert(nodes.begin(), firstNode);
    auto& graph = eng::ui::CreateNavigation(canvas, "MatchGraph", nodes, nodes.front());
    c.myController = &graph;
    c.ballBehaviour = &ball;
    Hud(canvas, graph.Node("PlayNode")->gameObject(), c, ball);

    eng::GameObject& killHit = graph.Node("KillHitNode")->gameObject();
    Label(killHit, "KnockedOutText", Placement::Anchored({0.5f, 0.5f}, {0, 200}, {1200, 160}), "You're Out!", 96);
    eng::GameObject& eliminated = graph.Node("EliminatedNode")->gameObject();
    Label(eliminated, "EliminatedText", Placement::At({0, 120}, {1200, 160}), "Eliminated", 96);

    eng::ui::View& finish = *graph.Node("FinishNode");
    EndView(finish.gameObject(), c);
    // Runs whenever the finish view is shown, so the controller does not have to start the end
    // animation itself when it navigates there.
    finish.onShown.AddListener([&c] { c.StartFinishAnimator(); });
    Popups(canvas);
    return canvas;
}

}  // namespace golf
