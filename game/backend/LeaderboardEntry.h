#pragma once
// One row of a leaderboard as the service returns it, read from its JSON with every field checked: a wrong type
// or a missing required field refuses the whole answer rather than showing half of it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace golf {

struct LeaderboardEntry {
    int64_t position = 0;  // 0 for the top
    std::optional<std::string> displayName;
    int64_t value = 0;
    std::string playerId;
    std::optional<std::string> avatarUrl;    // the avatar text "index,level"
    std::optional<std::string> countryCode;  // of the first location
    std::string statistic;                   // of the board the answer came from

    // The "entries" of a leaderboard answer; nullopt with the reason when it is malformed.
    static std::optional<std::vector<LeaderboardEntry>> ParseAll(const nlohmann::json& answer, std::string& error);
    static std::optional<LeaderboardEntry> Parse(const nlohmann::json& entry, std::string& error);
};

// The first location's country code of a profile object ({"locations": [{"country_code": ...}]}); nullopt when
// it has none or the field is not text.
std::optional<std::string> FirstCountryCode(const nlohmann::json& profile);
std::optional<std::string> FirstContinentCode(const nlohmann::json& profile);

}  // namespace golf
