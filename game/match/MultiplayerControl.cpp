/*
 * Assembles the match data from two files and looks up the tier being played. Load takes the level
 * lists from the match catalogue first, then reads the roster file and runs ParseRoster and
 * ParseTiers on it. A failure at any stage returns nothing, so a partly filled control never
 * leaves Load. CurrentMatch later picks a tier through the static MatchInfo::LastMatchId.
 */
#include "game/match/MultiplayerControl.h"

#include <charconv>
#include <set>

#include "game/match/MatchCatalog.h"
#include "game/match/MatchInfo.h"

namespace golf {

namespace {

using Json = nlohmann::ordered_json;

// Checks each entry by parsing it, but stores the raw text. Whoever needs the name or avatar has
// to split the entry again with ParseRosterEntry.
bool ParseRoster(const Json& json, int avatarCount, std::vector<std::string>& out, std::string* error) {
    const auto it = json.find("botNames");
    if (it == json.end() || !it->is_array()) {
        *error = "botNames: expected a list of roster entries";
        return false;
    }
    std::set<std::string> names;
    for (const Json& value : *it) {
        // A value that is not a string is dumped as JSON so that the error message can still show
        // it.
        const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        const std::optional<RosterEntry> entry = value.is_string() ? ParseRosterEntry(text) : std::nullopt;
        if (!entry) {
            *error = "botNames: \"" + text + "\" is not name_field_avatar";
            return false;
        }
        // The parser accepts a minus sign, so negative indexes are refused here. With 8 avatars
        // the valid range is 0 to 7.
        if (entry->avatar < 0 || entry->avatar >= avatarCount) {
            *error = "botNames: \"" + text + "\" names avatar " + std::to_string(entry->avatar) + " of " +
                     std::to_string(avatarCount);
            return false;
        }
        // Match controllers find a bot's record by its display name.
        if (!names.insert(entry->displayName).second) {
            *error = "botNames: the name \"" + entry->displayName + "\" is used twice";
            return false;
        }
        out.push_back(text);
    }
    if (out.size() < 5) {
        *error = "botNames: a match seats five bots, the roster has " + std::to_string(out.size());
        return false;
    }
    return true;
}

bool ParseTiers(const Json& json, std::vector<MultiplayerControl::Match>& out, std::string* error) {
    const auto it = json.find("gameMatch");
    if (it == json.end() || !it->is_array() || it->empty()) {
        *error = "gameMatch: expected a list of match tiers";
        return false;
    }
    for (const Json& tier : *it) {
        // Returns false for a tier that is not an object, a missing field or a number with a
        // fraction part such as 10.0, leaving `value` untouched.
        const auto field = [&](const char* name, int& value) {
            const auto f = tier.is_object() ? tier.find(name) : tier.end();
            if (!tier.is_object() || f == tier.end() || !f->is_number_integer()) return false;
            value = f->get<int>();
            return true;
        };
        MultiplayerControl::Match match;
        if (!field("entryFee", match.entryFee) || !field("prize", match.prize) || !field("place1", match.place1)) {
            *error = "gameMatch: a tier is {\"entryFee\", \"prize\", \"place1\"} in whole numbers";
            return false;
        }
        // out.size() in the message is the zero-based index of this tier, because it has not been
        // appended yet.
        if (match.entryFee <= 0 || match.prize < 0 || match.place1 < 0) {
            *error = "gameMatch: tier " + std::to_string(out.size()) + " needs a positive fee, no negative rewards";
            return false;
        }
        out.push_back(match);
    }
    return true;
}

}  // namespace

// Splits at the underscores: "Ann_x_12" has them at 3 and 5, which gives the name "Ann" and avatar
// 12. The middle field is not looked at and may be empty.
std::optional<RosterEntry> ParseRosterEntry(const std::string& entry) {
    const size_t first = entry.find('_');
    const size_t second = first == std::string::npos ? first : entry.find('_', first + 1);
    // Requires exactly two underscores and a non-empty name, so a display name cannot contain an
    // underscore itself.
    if (first == 0 || second == std::string::npos || entry.find('_', second + 1) != std::string::npos)
        return std::nullopt;
    RosterEntry parsed;
    parsed.displayName = entry.substr(0, first);
    const char* begin = entry.data() + second + 1;
    const char* end = entry.data() + entry.size();
    const auto [ptr, ec] = std::from_chars(begin, end, parsed.avatar);
    // from_chars stops at the first character that is not part of the number, so "12a" leaves ptr
    // short of end and is refused. A value too large for int sets ec.
    if (begin == end || ec != std::errc() || ptr != end) return std::nullopt;
    return parsed;
}

std::optional<MultiplayerControl> MultiplayerControl::Load(const std::filesystem::path& contentDir, int avatarCount,
                                                           std::string* error) {
    std::string ignored;
    if (!error) error = &ignored;
    const std::optional<MatchCatalog> holes = LoadMatchCatalog(contentDir, error);
    if (!holes) return std::nullopt;
    const std::filesystem::path file = contentDir / kRosterFile;
    const std::optional<Json> json = ReadMatchJson(file, error);
    if (!json) return std::nullopt;
    MultiplayerControl control;
    control.raceLevels = holes->raceLevels;
    control.closestLevels = holes->closestLevels;
    // The order matters: the object test short-circuits, so neither parser sees another kind of
    // value. That case has no message yet and gets one below, before the file name is put in
    // front.
    if (!json->is_object() || !ParseRoster(*json, avatarCount, control.botNames, error) ||
        !ParseTiers(*json, control.gameMatch, error)) {
        if (!json->is_object()) *error = "expected an object";
        *error = file.filename().string() + ": " + *error;
        return std::nullopt;
    }
    return control;
}

// The pointer refers into gameMatch, so it is valid only while this control lives and the vector
// is not changed.
const MultiplayerControl::Match* MultiplayerControl::CurrentMatch() const {
    const int id = MatchInfo::LastMatchId;
    // With 3 tiers, ids 0 to 2 give a tier; -1 and 3 give null.
    return id >= 0 && id < static_cast<int>(gameMatch.size()) ? &gameMatch[id] : nullptr;
}

}  // namespace golf
