#pragma once
// What the window needs from the game before it plays: the play scene and the course files registered, a
// level to play when none was chosen (the flat test hole, level 1), and two debug actions for scripts that
// the headless runner does not offer yet: "SetLevel" {"name": N, "number": K} and
// "Shot" {"direction": [x, y, z], "value": V}. Registering again changes nothing.
namespace golf {

void PreparePlay();

}  // namespace golf
