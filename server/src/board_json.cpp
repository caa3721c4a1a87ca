/*
 * Builds each entry as a JSON object, but joins pages as plain text from entries already
 * serialised. Both ways of making a page end in the same joining function, so they give the same
 * bytes. The joined keys are written in alphabetical order, which is how nlohmann::json sorts an
 * object.
 */
#include "board_json.hpp"

#include <nlohmann/json.hpp>

namespace golf::backend {
namespace {

using nlohmann::json;

// Invalid UTF-8 is replaced with U+FFFD, where the default handler would throw and one bad name
// would fail the whole page.
std::string compact(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace

json text_or_null(const std::optional<std::string>& s) { return s ? json(*s) : json(nullptr); }

json locations_json(const Profile& p) {
  json locations = json::array();
  if (p.location)
    locations.push_back({{"country_code", p.location->country_code}, {"continent_code", p.location->continent_code}});
  return locations;
}

std::string entry_json(const LeaderboardEntry& e) {
  json entry = json::object();
  entry["position"] = e.position;
  entry["player_id"] = e.profile.player_id;
  entry["display_name"] = text_or_null(e.profile.display_name);
  entry["value"] = e.value;
  // The new member starts as null and becomes an object at its first key.
  json& profile = entry["profile"];
  profile["avatar_url"] = text_or_null(e.profile.avatar_url);
  profile["locations"] = locations_json(e.profile);
  return compact(entry);
}

// first_entry points to count consecutive strings; with a count of 0 it isn't read and the list
// comes out as [].
std::string page_json(const std::string& statistic, std::int64_t period, const std::string* first_entry,
                      std::size_t count) {
  std::string name = compact(json(statistic));
  std::string version = std::to_string(period);
  // The fixed text takes 38 bytes, so 64 leaves room, and each entry adds one for its comma.
  std::size_t size = 64 + name.size() + version.size();
  for (std::size_t i = 0; i < count; ++i) size += first_entry[i].size() + 1;
  std::string out;
  out.reserve(size);
  out += "{\"entries\":[";
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out += ',';
    out += first_entry[i];
  }
  out += "],\"statistic\":";
  out += name;
  out += ",\"version\":";
  out += version;
  out += '}';
  return out;
}

std::string page_json(const std::string& statistic, std::int64_t period, const std::vector<LeaderboardEntry>& entries) {
  std::vector<std::string> texts;
  texts.reserve(entries.size());
  for (const LeaderboardEntry& e : entries) texts.push_back(entry_json(e));
  return page_json(statistic, period, texts.data(), texts.size());
}

}  // namespace golf::backend
