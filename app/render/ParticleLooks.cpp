/*
 * Turns an effect kind's name into a fixed description of how its particles move and look. The
 * table is built on the first call and then shared, so the references handed out stay valid while
 * the program runs, and a kind that is not in it gets the fallback entry at the end.
 */
#include "app/render/ParticleLooks.h"

#include <map>
#include <string>

namespace golf::render {

const ParticleLook& ParticleLook::Of(std::string_view kind) {
    using M = ParticleLook::Motion;
    // Arguments run motion, count, speed, lift, gravity, radius, size, life; fields not named here
    // keep their defaults. Confetti is thus 120 particles with speed 1.2, lift 5, gravity 6,
    // radius 0, size 0.018 and a life of 2.5 seconds.
    auto make = [](M m, int n, float speed, float lift, float g, float r, float size, float life) {
        ParticleLook l;
        l.motion = m, l.count = n, l.speed = speed, l.lift = lift, l.gravity = g, l.radius = r, l.size = size,
        l.life = life;
        return l;
    };
    // The transparent comparator lets find take a string_view without building a string.
    static const std::map<std::string, ParticleLook, std::less<>> looks = [&] {
        std::map<std::string, ParticleLook, std::less<>> m;
        auto own = [](ParticleLook l, eng::Vector4 c, bool glow = false) {
            l.tint = c, l.ownColour = true, l.glow = glow;
            return l;
        };
        // Leaves ownColour false and the tint white, so the effect's colour comes through
        // unchanged unless rainbow replaces it.
        auto tinted = [](ParticleLook l, bool rainbow, bool glow) {
            l.rainbow = rainbow, l.glow = glow;
            return l;
        };
        m["confetti"] = tinted(make(M::Burst, 120, 1.2f, 5, 6, 0, 0.018f, 2.5f), true, false);
        // Neither helper sets sharp, so it is set on the stored entry; it moves confetti to the
        // untumbled dots' neighbour pass, where pieces are drawn hard-edged and spinning.
        m["confetti"].sharp = true;
        m["fireworks"] = tinted(make(M::Burst, 80, 3.0f, 2, 1.5f, 0, 0.04f, 2.0f), false, true);
        m["stars"] = tinted(make(M::Burst, 40, 1.5f, 3, 3, 0, 0.07f, 2.0f), false, true);
        m["sparkle"] = tinted(make(M::Rise, 40, 0, 1.2f, 0, 0.5f, 0.04f, 1.2f), false, true);
        m["bubbles"] = own(make(M::Rise, 30, 0, 1.6f, 0, 0.4f, 0.06f, 2.0f), {0.7f, 0.9f, 1, 0.7f});
        m["hearts"] = own(make(M::Burst, 30, 0.8f, 3, 2, 0, 0.07f, 2.0f), {1, 0.3f, 0.5f, 1});
        m["coins"] = own(make(M::Burst, 40, 1.0f, 5, 8, 0, 0.06f, 2.0f), {1, 0.82f, 0.1f, 1});
        m["smoke"] = own(make(M::Rise, 30, 0, 1.0f, 0, 0.3f, 0.15f, 2.0f), {0.6f, 0.6f, 0.62f, 0.5f});
        // A ring starts at the radius and widens at the speed: 0.1 at first, 1.6 after one second.
        m["rings"] = tinted(make(M::Ring, 48, 1.5f, 0, 0, 0.1f, 0.04f, 1.5f), false, true);
        m["explosion"] = own(make(M::Burst, 90, 3.5f, 1, 2, 0, 0.08f, 1.2f), {1, 0.5f, 0.1f, 1}, true);
        // For falls the lift is the starting height: these drop 6 units in 0.4 seconds, which is
        // 15 units a second.
        m["lightning"] = own(make(M::Fall, 30, 0, 6, 0, 0.15f, 0.05f, 0.4f), {0.9f, 0.95f, 1, 1}, true);
        m["skull"] = own(make(M::Rise, 20, 0, 1.5f, 0, 0.25f, 0.09f, 1.5f), {0.15f, 0.15f, 0.18f, 0.9f});
        m["tornado"] = own(make(M::Spiral, 60, 2.0f, 2.0f, 0, 0.5f, 0.05f, 1.5f), {0.75f, 0.7f, 0.6f, 0.8f});
        m["splash"] = own(make(M::Burst, 60, 1.5f, 4, 9, 0, 0.04f, 1.2f), {0.3f, 0.6f, 1, 0.9f});
        m["meteor"] = own(make(M::Fall, 24, 0, 8, 0, 0.6f, 0.08f, 0.8f), {1, 0.6f, 0.2f, 1}, true);
        m["fire"] = own(make(M::Rise, 18, 0, 0.35f, 0, 0.07f, 0.045f, 0.8f), {1, 0.45f, 0.08f, 0.7f}, true);
        m["ice"] = own(make(M::Orbit, 24, 0.25f, 0.15f, 0, 0.2f, 0.035f, 1.2f), {0.8f, 0.95f, 1, 1});
        m["disco"] = tinted(make(M::Orbit, 24, 0.3f, 0.2f, 0, 0.3f, 0.04f, 2.0f), true, true);
        m["poo"] = own(make(M::Orbit, 8, 0.8f, 0.2f, 0, 0.22f, 0.02f, 1.0f), {0.08f, 0.08f, 0.08f, 1});
        m["water"] = own(make(M::Orbit, 24, 0.2f, 0.3f, 0, 0.12f, 0.035f, 1.0f), {0.3f, 0.6f, 1, 0.9f});
        m[""] = tinted(make(M::Rise, 24, 0, 0.8f, 0, 0.4f, 0.05f, 1.0f), false, false);
        return m;
    }();
    auto it = looks.find(kind);
    return it != looks.end() ? it->second : looks.at("");
}

}  // namespace golf::render
