#pragma once
// Who a player meets: the bots' skill band and the range of levels shown for them, by the player's level.
namespace golf {

struct BotBand {
    int rank = 0;  // skill band, 0 to 3
    int min = 1;   // shown levels, min inclusive
    int max = 3;   // and max exclusive
};

struct LobbyBands {
    // Up to 3: band 0, levels 1-2; 4 to 7: band 1, 3-6; 8 to 10: band 2, 7-10; from 11: band 3, 10 up to
    // topBandMax - 1 (the race lobby shows up to 19, the closest lobby up to 34).
    static BotBand For(int playerLevel, int topBandMax);
};

}  // namespace golf
