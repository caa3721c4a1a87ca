#pragma once
// The match screen of "RaceMode" and "ClosestMode", for the scene builders to call once the controller and the
// player's ball exist: the navigation graph ("PlayNode", "KillHitNode", "EliminatedNode", "FinishNode"), the player
// list, the hole timer, the bird's-eye button, the booster panel, the emote corner, the end view with its place
// text, rewards, retries and standings, and the popups the match shows. Wires every field the controller reads.
namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace golf {

class BallBehaviour;
class KnockoutController;

struct MatchScreen {
    static constexpr int kSeats = 6;
    // Answers the screen's canvas. `firstNode`, when given, is a node of the scene's own (the lobby) put before
    // "PlayNode" and shown first.
    static eng::GameObject& Build(eng::World& world, KnockoutController& controller, BallBehaviour& ball,
                                  const char* firstNode = nullptr);
};

}  // namespace golf
