#include "game/bots/GolfBotData.h"

namespace golf {

const std::vector<GolfBotData>& GolfBotData::Table() {
    static const std::vector<GolfBotData> table{
        {6.0f, 0.55f},  // beginners
        {4.0f, 0.7f},
        {2.5f, 0.82f},
        {1.2f, 0.92f},  // sharp players
    };
    return table;
}

}  // namespace golf
