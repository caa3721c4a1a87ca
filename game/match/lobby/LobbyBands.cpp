/*
 * Returns the first band whose upper limit covers the level, so the tests must stay in ascending
 * order.
 */
#include "game/match/lobby/LobbyBands.h"

namespace golf {

BotBand LobbyBands::For(int playerLevel, int topBandMax) {
    if (playerLevel <= 3) return {0, 1, 3};
    if (playerLevel <= 7) return {1, 3, 7};
    if (playerLevel <= 10) return {2, 7, 11};
    return {3, 10, topBandMax};
}

}  // namespace golf
