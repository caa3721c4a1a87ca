#pragma once
// The booster panel of a play screen, the same on the single-player and the match screens: chip, speed and stop
// buttons (chip before the shot, speed and stop while the ball rolls), the restart while it rolls where the screen
// has a level controller to take the stroke back, the opponent hint banner, and the "TournamentPopUp" shown when
// the allowance is spent.
namespace eng {
class GameObject;
}

namespace golf {

class BallBehaviour;
class InGameBoostersPanel;

struct BoosterPanelBuilder {
    // `canvas` is the screen's canvas (for the popup), `parent` the view the buttons sit on.
    static InGameBoostersPanel& Build(eng::GameObject& canvas, eng::GameObject& parent, BallBehaviour& ball,
                                      bool withRestart);
};

}  // namespace golf
