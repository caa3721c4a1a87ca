#pragma once
// The bot's template as a match scene holds it: a ball tagged "ballbot" on layer "Ball" with the player's ball's
// size and mass, a frozen body, a child "BallMesh" that draws it (hidden when it holes out in a race), the fire and
// ice skin effects, and the GolfBot with its name-tag template (a BotUI label).
#include "engine/core/Resources.h"

namespace golf {

struct GolfBotFactory {
    // Instantiated at the world origin; the lobby moves the instance to its tee slot.
    static eng::Prefab BotTemplate();
    static eng::Prefab NameTagTemplate();
};

}  // namespace golf
