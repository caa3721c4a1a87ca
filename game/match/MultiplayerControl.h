#pragma once
// The match data every lobby and match controller shares: the opponent roster, the hole lists of the two modes and
// the match tiers that MatchInfo::LastMatchId indexes. Read from content/matches.json (holes, written by the course
// tools) and content/multiplayer.json (roster and tiers, authored).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace golf {

struct MultiplayerControl {
    // One match tier.
    struct Match {
        int entryFee = 0;  // coins: charged to play, refunded on leaving the lobby early, charged again on a retry
        int prize = 0;     // coins for the winner
        int place1 = 0;    // trophies won by the winner, lost by the player knocked out first
    };

    // Roster entries "{display name}_{unused}_{avatar index}".
    std::vector<std::string> botNames;
    std::vector<std::string> raceLevels;
    std::vector<std::string> closestLevels;
    std::vector<Match> gameMatch;

    static constexpr const char* kRosterFile = "multiplayer.json";

    // Strict, so that a lobby never draws from short lists: at least five roster entries of three fields with an
    // avatar index in [0, avatarCount) and distinct display names, at least one tier with a positive entry fee and
    // prize and trophies not below zero, and the hole lists of matches.json. Otherwise nothing and `error`.
    static std::optional<MultiplayerControl> Load(const std::filesystem::path& contentDir, int avatarCount,
                                                  std::string* error);

    // The tier of MatchInfo::LastMatchId, or null when it indexes no tier.
    const Match* CurrentMatch() const;
};

// A roster entry split at "_": the display name and the avatar index.
struct RosterEntry {
    std::string displayName;
    int avatar = 0;
};
// Nothing when the entry has not three fields, an empty name or an avatar index that is not a whole number.
std::optional<RosterEntry> ParseRosterEntry(const std::string& entry);

}  // namespace golf
