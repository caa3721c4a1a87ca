#pragma once
// Colours of the five worlds: turf, walls, sky and scenery, so a course looks like where it is.
#include <string_view>

#include "engine/math/Math.h"

namespace golf::art {

struct WorldPalette {
    eng::Vector4 turf;
    eng::Vector4 turfStripe;
    eng::Vector4 wall;
    eng::Vector4 skyTop;
    eng::Vector4 skyHorizon;
    eng::Vector4 ground;  // the land far below the course

    // "Desert", "Beach", "River", "Space" or "Castle"; any other name gives the River palette.
    static const WorldPalette& ForWorld(std::string_view world);
};

}  // namespace golf::art
