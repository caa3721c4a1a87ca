/*
 * Compares strokes with par from best to worst: on par 3, two strokes give 3 stars, three give 2,
 * four give 1 and five give 0.
 */
#include "game/play/level/StarResult.h"

namespace golf {

StarResult StarResult::For(int strokes, int par) {
    if (strokes < par) return {3, ThreeStar};
    if (strokes == par) return {2, TwoStar};
    if (strokes == par + 1) return {1, OneStar};
    return {0, NoStar};
}

}  // namespace golf
