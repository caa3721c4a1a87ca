// The wire form of a leaderboard page. Each entry is serialised on its own, so the top of a board can be kept as
// text and a page of it sent by joining the entries, byte for byte what serialising the whole page would give.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "records.hpp"

namespace golf::backend {

nlohmann::json text_or_null(const std::optional<std::string>& s);
// A profile's "locations": empty, or its one location.
nlohmann::json locations_json(const Profile& p);

// One entry of "entries", as compact JSON.
std::string entry_json(const LeaderboardEntry& entry);
// The page object {"entries":[...],"statistic":...,"version":...}: keys in the order nlohmann::json writes them.
std::string page_json(const std::string& statistic, std::int64_t period, const std::string* first_entry,
                      std::size_t count);
std::string page_json(const std::string& statistic, std::int64_t period, const std::vector<LeaderboardEntry>& entries);

}  // namespace golf::backend
