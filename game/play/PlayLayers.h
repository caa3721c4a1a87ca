#pragma once
// The game's own physics layers, numbered after the engine's built-in ones, with the names the game's rules give
// them: the player's ball on "Ball", out-of-bounds volumes on "GameOverTrigger", the bots' aiming zones on
// "AI_Zones", and the course's greens on "Ground", which the renderer shades as grass.
#include "engine/core/Layers.h"

namespace golf::layers {

inline constexpr int Ball = eng::layers::FirstGameLayer;  // "Ball"
inline constexpr int GameOverTrigger = Ball + 1;          // "GameOverTrigger"
inline constexpr int AIZones = Ball + 2;                  // "AI_Zones"
inline constexpr int Ground = Ball + 3;                   // "Ground"

}  // namespace golf::layers
