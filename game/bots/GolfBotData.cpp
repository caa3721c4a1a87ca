/*
 * Builds the four skill bands once, on the first call, and hands out the same table afterwards.
 */
#include "game/bots/GolfBotData.h"

namespace golf {

const std::vector<GolfBotData>& GolfBotData::Table() {
    static const std::vector<GolfBotData> table{
        {16.0f, 0.1f},  // beginners
        {9.0f, 0.4f},
        {4.0f, 0.7f},
        {0.6f, 0.98f},  // sharp players
    };
    return table;
}

}  // namespace golf
