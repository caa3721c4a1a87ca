/*
 * Turns a parsed leaderboard answer into typed rows. ParseAll checks the envelope, runs Parse on
 * each element and stamps the board's statistic on the result. Failures come back as nullopt with
 * the reason in error, whereas the location helpers return nullopt without a reason.
 */
#include "game/backend/LeaderboardEntry.h"

namespace golf {
namespace {

std::optional<std::string> FirstLocationField(const nlohmann::json& profile, const char* field) {
    if (!profile.is_object()) return std::nullopt;
    auto locations = profile.find("locations");
    if (locations == profile.end() || !locations->is_array() || locations->empty()) return std::nullopt;
    const nlohmann::json& first = (*locations)[0];
    // The contains test must come before the lookup, because operator[] on a const JSON object
    // requires the key to exist.
    if (!first.is_object() || !first.contains(field) || !first[field].is_string()) return std::nullopt;
    return first[field].get<std::string>();
}

// A text field that may be null or absent; false when it is there with another type.
bool OptionalText(const nlohmann::json& object, const char* key, std::optional<std::string>& into) {
    // On absence, null or a wrong type, the target keeps its earlier value.
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    into = it->get<std::string>();
    return true;
}

}  // namespace

std::optional<std::string> FirstCountryCode(const nlohmann::json& profile) {
    return FirstLocationField(profile, "country_code");
}

std::optional<std::string> FirstContinentCode(const nlohmann::json& profile) {
    return FirstLocationField(profile, "continent_code");
}

std::optional<LeaderboardEntry> LeaderboardEntry::Parse(const nlohmann::json& entry, std::string& error) {
    if (!entry.is_object()) {
        error = "a leaderboard entry is not an object";
        return std::nullopt;
    }
    LeaderboardEntry out;
    auto position = entry.find("position");
    auto value = entry.find("value");
    auto player = entry.find("player_id");
    // The type tests rely on short-circuiting, since an end iterator must not be dereferenced. A
    // position of 3 passes, while 3.0 is parsed as a floating-point number and refused.
    if (position == entry.end() || !position->is_number_integer() || value == entry.end() ||
        !value->is_number_integer() || player == entry.end() || !player->is_string()) {
        error = "a leaderboard entry lacks an integer position and value or a text player_id";
        return std::nullopt;
    }
    out.position = position->get<int64_t>();
    out.value = value->get<int64_t>();
    out.playerId = player->get<std::string>();
    // Positions count from zero, so 0 is valid and is shown as place 1.
    if (out.position < 0) {
        error = "a leaderboard entry has a negative position";
        return std::nullopt;
    }
    if (!OptionalText(entry, "display_name", out.displayName)) {
        error = "a leaderboard entry's display_name is not text";
        return std::nullopt;
    }
    // A missing profile, or one that is not an object, is tolerated: the row then has neither
    // avatar nor country.
    if (auto profile = entry.find("profile"); profile != entry.end() && profile->is_object()) {
        if (!OptionalText(*profile, "avatar_url", out.avatarUrl)) {
            error = "a leaderboard entry's avatar_url is not text";
            return std::nullopt;
        }
        // Unlike avatar_url, a country code of the wrong type does not refuse the entry; it just
        // leaves the country unset.
        out.countryCode = FirstCountryCode(*profile);
    }
    return out;
}

std::optional<std::vector<LeaderboardEntry>> LeaderboardEntry::ParseAll(const nlohmann::json& answer,
                                                                        std::string& error) {
    // On an answer that is not an object, find returns end(), so that case is reported as a
    // missing entries list too.
    auto entries = answer.find("entries");
    if (entries == answer.end() || !entries->is_array()) {
        error = "the leaderboard answer has no entries list";
        return std::nullopt;
    }
    auto statistic = answer.find("statistic");
    if (statistic == answer.end() || !statistic->is_string()) {
        error = "the leaderboard answer does not name its statistic";
        return std::nullopt;
    }
    // An empty entries list is a valid answer and yields an empty vector, not nullopt.
    std::vector<LeaderboardEntry> out;
    for (const nlohmann::json& e : *entries) {
        std::optional<LeaderboardEntry> entry = Parse(e, error);
        // One bad entry discards the rows already read; error keeps the reason Parse gave.
        if (!entry) return std::nullopt;
        // The statistic lets a screen recognise an answer to a board it has since left.
        entry->statistic = statistic->get<std::string>();
        out.push_back(std::move(*entry));
    }
    return out;
}

}  // namespace golf
