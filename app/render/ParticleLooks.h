#pragma once
// How each effect kind moves and looks. Bursts (cup and knock-out effects) throw their particles once and end
// with their duration; auras (the ball skins' effect objects) keep circling their object.
//   bursts: confetti, fireworks, stars, sparkle, bubbles, hearts, coins, smoke, rings, explosion, lightning,
//           skull, tornado, splash, meteor
//   auras:  fire, ice, disco, poo, water
// An unknown kind rises gently as sparkles in the effect's colour.
#include <string_view>

#include "engine/math/Math.h"

namespace golf::render {

struct ParticleLook {
    enum class Motion { Burst, Rise, Orbit, Spiral, Ring, Fall };
    Motion motion = Motion::Rise;
    int count = 24;
    float speed = 1;                // units per second outwards (bursts), or turns per second (orbits)
    float lift = 0;                 // initial upward speed of bursts, or the height of a rise
    float gravity = 0;              // downward acceleration
    float radius = 0.3f;            // spread or orbit radius
    float size = 0.05f;             // sprite half-size at scale 1
    float life = 1;                 // seconds one particle lives (auras repeat)
    bool rainbow = false;           // each particle its own hue instead of the effect's colour
    bool glow = false;              // additive blending
    eng::Vector4 tint{1, 1, 1, 1};  // multiplies the effect's colour (white keeps it)
    bool ownColour = false;         // use tint alone, not the effect's colour
    bool sharp = false;             // hard-edged pieces (paper confetti) rather than soft dots

    static const ParticleLook& Of(std::string_view kind);
    bool IsAura() const { return motion == Motion::Orbit || motion == Motion::Rise; }
};

}  // namespace golf::render
