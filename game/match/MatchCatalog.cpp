/*
 * Reads the match catalogue from JSON and checks it before handing it out. LoadMatchCatalog finds
 * the file, ReadMatchJson turns it into a JSON value and ParseMatchCatalog validates that value
 * field by field. The first failed check ends the work with a message and no catalogue, so callers
 * get either a complete result or nothing.
 */
#include "game/match/MatchCatalog.h"

#include <fstream>
#include <set>

namespace golf {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Appends to `out` as it goes, so after a failure `out` may hold part of the list. The caller
// drops the whole catalogue in that case.
bool ParseLevels(const Json& json, const char* field, std::vector<std::string>& out, std::string* error) {
    const auto it = json.find(field);
    if (it == json.end() || !it->is_array()) {
        *error = std::string(field) + ": expected a list of level names";
        return false;
    }
    std::set<std::string> seen;
    for (const Json& name : *it) {
        if (!name.is_string() || name.get<std::string>().empty()) {
            *error = std::string(field) + ": expected a list of level names";
            return false;
        }
        // insert reports false in `second` when the name is already in the set, which catches
        // duplicates within this list only.
        if (!seen.insert(name.get<std::string>()).second) {
            *error = std::string(field) + ": \"" + name.get<std::string>() + "\" is listed twice";
            return false;
        }
        out.push_back(name.get<std::string>());
    }
    // A match draws five holes without replacement.
    if (out.size() < 5) {
        *error = std::string(field) + ": a match needs at least 5 levels";
        return false;
    }
    return true;
}

}  // namespace

// Race levels first, then closest. A name present in both lists appears twice, since the lists are
// not checked against each other.
std::vector<std::string> MatchCatalog::AllLevels() const {
    std::vector<std::string> all = raceLevels;
    all.insert(all.end(), closestLevels.begin(), closestLevels.end());
    return all;
}

std::optional<MatchCatalog> ParseMatchCatalog(const Json& json, std::string* error) {
    std::string ignored;
    // Lets the code below write messages without testing for null each time.
    if (!error) error = &ignored;
    if (!json.is_object()) {
        *error = "expected an object";
        return std::nullopt;
    }
    MatchCatalog catalog;
    const auto slots = json.find("startLocation");
    if (slots == json.end() || !slots->is_array() || slots->size() != 6) {
        *error = "startLocation: expected six tee slots";
        return std::nullopt;
    }
    for (const Json& slot : *slots) {
        if (!slot.is_array() || slot.size() != 3 || !slot[0].is_number() || !slot[1].is_number() ||
            !slot[2].is_number()) {
            *error = "startLocation: a slot is [x, y, z]";
            return std::nullopt;
        }
        catalog.startLocation.push_back({slot[0].get<float>(), slot[1].get<float>(), slot[2].get<float>()});
    }
    if (!ParseLevels(json, "raceLevels", catalog.raceLevels, error) ||
        !ParseLevels(json, "closestLevels", catalog.closestLevels, error))
        return std::nullopt;
    // Runs after the known fields have passed, so a misspelt required field is reported as missing
    // rather than as unknown.
    for (const auto& [key, value] : json.items()) {
        if (key != "startLocation" && key != "raceLevels" && key != "closestLevels") {
            *error = key + ": not a field of the match catalogue";
            return std::nullopt;
        }
    }
    return catalog;
}

// Writes through `error` without a null check, so callers must pass a real string.
std::optional<Json> ReadMatchJson(const fs::path& file, std::string* error) {
    std::ifstream in(file);
    if (!in) {
        *error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    // The false argument turns exceptions off: a syntax error comes back as a discarded value,
    // tested next.
    Json json = Json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        *error = file.filename().string() + ": not valid JSON";
        return std::nullopt;
    }
    return json;
}

std::optional<MatchCatalog> LoadMatchCatalog(const fs::path& contentDir, std::string* error) {
    std::string ignored;
    if (!error) error = &ignored;
    const fs::path file = MatchCatalogFile(contentDir);
    const std::optional<Json> json = ReadMatchJson(file, error);
    if (!json) return std::nullopt;
    auto catalog = ParseMatchCatalog(*json, error);
    // Only parse errors get the file name here, as ReadMatchJson already puts it in its own
    // messages.
    if (!catalog) *error = file.filename().string() + ": " + *error;
    return catalog;
}

fs::path MatchCatalogFile(const fs::path& contentDir) { return contentDir / "matches.json"; }

}  // namespace golf
