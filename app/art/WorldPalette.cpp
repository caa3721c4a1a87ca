/*
 * Holds one fixed palette per world and looks it up by exact, case-sensitive name. The palettes
 * are static, so the returned reference stays valid after the call and nothing is copied.
 */
#include "app/art/WorldPalette.h"

namespace golf::art {

const WorldPalette& WorldPalette::ForWorld(std::string_view world) {
    // Values go by position: turf, turf stripe, wall, sky top, sky horizon, ground. The fields
    // share one type, so reordering them in the struct would swap colours without a compile error.
    static const WorldPalette desert{{0.45f, 0.75f, 0.30f, 1}, {0.40f, 0.68f, 0.26f, 1}, {0.85f, 0.62f, 0.38f, 1},
                                     {0.35f, 0.60f, 0.95f, 1}, {1.00f, 0.88f, 0.65f, 1}, {0.90f, 0.75f, 0.50f, 1}};
    static const WorldPalette beach{{0.35f, 0.80f, 0.40f, 1}, {0.30f, 0.72f, 0.36f, 1}, {0.95f, 0.90f, 0.75f, 1},
                                    {0.20f, 0.60f, 1.00f, 1}, {0.75f, 0.92f, 1.00f, 1}, {0.20f, 0.60f, 0.80f, 1}};
    static const WorldPalette river{{0.30f, 0.72f, 0.30f, 1}, {0.26f, 0.64f, 0.27f, 1}, {0.55f, 0.38f, 0.22f, 1},
                                    {0.30f, 0.55f, 0.90f, 1}, {0.80f, 0.90f, 1.00f, 1}, {0.25f, 0.50f, 0.25f, 1}};
    static const WorldPalette space{{0.35f, 0.30f, 0.75f, 1}, {0.30f, 0.26f, 0.66f, 1}, {0.65f, 0.70f, 0.80f, 1},
                                    {0.02f, 0.02f, 0.08f, 1}, {0.20f, 0.10f, 0.35f, 1}, {0.05f, 0.05f, 0.12f, 1}};
    static const WorldPalette castle{{0.32f, 0.62f, 0.32f, 1}, {0.28f, 0.55f, 0.28f, 1}, {0.55f, 0.55f, 0.58f, 1},
                                     {0.35f, 0.40f, 0.70f, 1}, {0.85f, 0.80f, 0.90f, 1}, {0.30f, 0.35f, 0.30f, 1}};
    if (world == "Desert") return desert;
    if (world == "Beach") return beach;
    if (world == "Space") return space;
    if (world == "Castle") return castle;
    // Reached by "River" and by any unmatched name, including an empty one.
    return river;
}

}  // namespace golf::art
