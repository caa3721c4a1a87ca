/*
 * Draws a 128 by 64 ball texture for a skin number. BallSkin picks a row of kLooks, asks
 * AccentAmount at each texel centre how strongly the accent colour shows, and blends base and
 * accent by that amount. The patterns depend only on position, with no random state, so a skin
 * number gives the same picture on each call. On the sphere the last column meets the first, so a
 * pattern that repeats a whole number of times across u joins there without a seam.
 */
#include "app/art/BallSkins.h"

#include <cmath>

namespace golf::art {

namespace {

using eng::Vector4;

// A new pattern needs its own case in AccentAmount; a value without one reaches the final return
// and shows the plain base colour.
enum class Pattern { Dimples, Stripes, Checker, Dots, Halves, Swirl, Tiles, Flames, Frost, Waves, Spots };

// Rows of kLooks fill these fields by position, and the row index is the skin number. A row left
// out would still compile, with Pattern::Dimples and value-initialised colours.
struct SkinLook {
    Vector4 base;
    Vector4 accent;
    Pattern pattern;
};

// Skins 3, 4, 17, 18 and 20 carry effect objects; their looks match them (ice, fire, disco, poo, water).
const SkinLook kLooks[kBallSkinCount] = {
    {{0.96f, 0.96f, 0.96f, 1}, {0.82f, 0.82f, 0.85f, 1}, Pattern::Dimples},  // 0 classic
    {{0.95f, 0.25f, 0.25f, 1}, {1.00f, 1.00f, 1.00f, 1}, Pattern::Stripes},  // 1
    {{0.20f, 0.45f, 0.95f, 1}, {1.00f, 1.00f, 1.00f, 1}, Pattern::Halves},   // 2
    {{0.75f, 0.92f, 1.00f, 1}, {1.00f, 1.00f, 1.00f, 1}, Pattern::Frost},    // 3 ice
    {{1.00f, 0.45f, 0.05f, 1}, {1.00f, 0.90f, 0.20f, 1}, Pattern::Flames},   // 4 fire
    {{0.10f, 0.10f, 0.10f, 1}, {1.00f, 1.00f, 1.00f, 1}, Pattern::Checker},  // 5
    {{1.00f, 0.85f, 0.10f, 1}, {0.20f, 0.20f, 0.20f, 1}, Pattern::Stripes},  // 6
    {{0.30f, 0.80f, 0.35f, 1}, {1.00f, 1.00f, 1.00f, 1}, Pattern::Dots},     // 7
    {{0.60f, 0.25f, 0.85f, 1}, {1.00f, 0.80f, 0.95f, 1}, Pattern::Swirl},    // 8
    {{1.00f, 0.55f, 0.75f, 1}, {1.00f, 1.00f, 1.00f, 1}, Pattern::Dots},     // 9
    {{0.95f, 0.95f, 0.95f, 1}, {0.90f, 0.10f, 0.10f, 1}, Pattern::Spots},    // 10
    {{0.15f, 0.70f, 0.70f, 1}, {0.05f, 0.30f, 0.35f, 1}, Pattern::Checker},  // 11
    {{0.85f, 0.65f, 0.30f, 1}, {0.45f, 0.30f, 0.10f, 1}, Pattern::Swirl},    // 12
    {{0.95f, 0.95f, 0.30f, 1}, {0.10f, 0.55f, 0.95f, 1}, Pattern::Halves},   // 13
    {{0.25f, 0.25f, 0.30f, 1}, {0.95f, 0.80f, 0.20f, 1}, Pattern::Spots},    // 14
    {{0.90f, 0.20f, 0.55f, 1}, {0.20f, 0.20f, 0.80f, 1}, Pattern::Stripes},  // 15
    {{0.55f, 0.85f, 0.30f, 1}, {0.95f, 0.95f, 0.35f, 1}, Pattern::Checker},  // 16
    {{0.70f, 0.70f, 0.80f, 1}, {1.00f, 1.00f, 1.00f, 1}, Pattern::Tiles},    // 17 disco
    {{0.45f, 0.28f, 0.12f, 1}, {0.30f, 0.18f, 0.07f, 1}, Pattern::Swirl},    // 18 poo
    {{0.95f, 0.60f, 0.20f, 1}, {0.15f, 0.15f, 0.15f, 1}, Pattern::Spots},    // 19
    {{0.15f, 0.50f, 0.95f, 1}, {0.70f, 0.90f, 1.00f, 1}, Pattern::Waves},    // 20 water
};

// Repeatable noise in 0..1: unsigned arithmetic wraps by definition, and the low 16 bits of the
// mixed value are scaled by 65535.
float Hash(int x, int y) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// How much of the accent colour a point of the sphere shows, 0..1. u and v are in [0, 1).
float AccentAmount(Pattern p, float u, float v, int px, int py) {
    const float pi = 3.14159265f;
    switch (p) {
        case Pattern::Dimples: {
            float cu = std::fmod(u * 24.0f, 1.0f) - 0.5f, cv = std::fmod(v * 12.0f, 1.0f) - 0.5f;
            return (cu * cu + cv * cv) < 0.08f ? 0.5f : 0.0f;
        }
        case Pattern::Stripes:
            return std::fmod(v * 6.0f, 1.0f) < 0.35f ? 1.0f : 0.0f;
        case Pattern::Checker:
            // Eight columns are an even count, so column 7 (odd) meets column 0 (even) and the
            // checks still alternate there. At u = v = 0.3 the sum is 2 + 1 = 3, which is odd and
            // gives the base colour.
            return (int(u * 8) + int(v * 4)) % 2 == 0 ? 1.0f : 0.0f;
        case Pattern::Dots: {
            float cu = std::fmod(u * 10.0f, 1.0f) - 0.5f, cv = std::fmod(v * 5.0f, 1.0f) - 0.5f;
            return (cu * cu + cv * cv) < 0.09f ? 1.0f : 0.0f;
        }
        case Pattern::Halves:
            return v < 0.5f ? 1.0f : 0.0f;
        case Pattern::Swirl:
            return std::sin((u * 6.0f + v * 3.0f) * 2.0f * pi) > 0.3f ? 1.0f : 0.0f;
        case Pattern::Tiles: {
            int tu = int(u * 24), tv = int(v * 12);
            bool grout = std::fmod(u * 24.0f, 1.0f) < 0.12f || std::fmod(v * 12.0f, 1.0f) < 0.12f;
            return grout ? 0.0f : 0.3f + 0.7f * Hash(tu, tv);
        }
        case Pattern::Flames: {
            // The edge stays within 0.5 plus or minus 0.35, that is v from 0.15 to 0.85; whole
            // wave counts, 5 and 13, close it around the ball.
            float tongue = 0.5f + 0.25f * std::sin(u * 2.0f * pi * 5.0f) + 0.1f * std::sin(u * 2.0f * pi * 13.0f);
            return v > tongue ? 1.0f : 0.0f;
        }
        case Pattern::Frost:
            // Blocks of 3 by 3 texels share one hash, and about a fifth of them turn fully accent;
            // the rest get a faint tint that fades towards both poles.
            return Hash(px / 3, py / 3) > 0.8f ? 1.0f : 0.25f * std::sin(v * pi);
        case Pattern::Waves:
            return std::sin(v * 2.0f * pi * 5.0f + std::sin(u * 2.0f * pi * 4.0f) * 2.0f) > 0.4f ? 1.0f : 0.0f;
        case Pattern::Spots:
            // About two cells in five pass the hash test, and the patch fills the first 60 percent
            // of its cell each way, so neighbouring patches stay apart.
            return Hash(int(u * 7), int(v * 4)) > 0.6f && std::fmod(u * 7.0f, 1.0f) < 0.6f &&
                           std::fmod(v * 4.0f, 1.0f) < 0.6f
                       ? 1.0f
                       : 0.0f;
    }
    return 0;
}

}  // namespace

Image BallSkin(int skin) {
    if (skin < 0 || skin >= kBallSkinCount) skin = 0;
    const SkinLook& look = kLooks[skin];
    Image img(128, 64);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Sampling at centres keeps u and v strictly between 0 and 1: x = 127 gives 0.996, so
            // int(u * 24) is at most 23.
            float u = (x + 0.5f) / float(img.width), v = (y + 0.5f) / float(img.height);
            float a = AccentAmount(look.pattern, u, v, x, y);
            img.Set(x, y, look.base * (1.0f - a) + look.accent * a);
        }
    return img;
}

}  // namespace golf::art
