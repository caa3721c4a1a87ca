#include "tools/courses/MatchCatalog.h"

#include <cstdio>
#include <fstream>
#include <set>

#include "game/play/ball/BallBehaviour.h"

namespace golf::courses {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Numbered(const char* prefix, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%s_%02d", prefix, i);
        names.emplace_back(name);
    }
    return names;
}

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

std::vector<std::string> MatchCatalog::AllLevels() const {
    std::vector<std::string> all = raceLevels;
    all.insert(all.end(), closestLevels.begin(), closestLevels.end());
    return all;
}

eng::Vector3 BotFallbackPoint() { return {0.5f, 0.5225f, 0.5f}; }

MatchCatalog DefaultMatchCatalog() {
    MatchCatalog catalog;
    const float y = BallBehaviour::kNormalScale / 2;
    for (float x : {-1.25f, -0.75f, -0.25f, 0.25f, 0.75f, 1.25f}) catalog.startLocation.push_back({x, y, 0});
    catalog.raceLevels = Numbered("Race", kRaceHoles);
    catalog.closestLevels = Numbered("Closest", kClosestHoles);
    return catalog;
}

Json ToJson(const MatchCatalog& catalog) {
    Json slots = Json::array();
    for (const eng::Vector3& s : catalog.startLocation) slots.push_back({Round3(s.x), Round3(s.y), Round3(s.z)});
    return Json{{"startLocation", slots}, {"raceLevels", catalog.raceLevels}, {"closestLevels", catalog.closestLevels}};
}

std::optional<MatchCatalog> ParseMatchCatalog(const Json& json, std::string* error) {
    std::string ignored;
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
    for (const auto& [key, value] : json.items()) {
        if (key != "startLocation" && key != "raceLevels" && key != "closestLevels") {
            *error = key + ": not a field of the match catalogue";
            return std::nullopt;
        }
    }
    return catalog;
}

std::optional<MatchCatalog> LoadMatchCatalog(const fs::path& contentDir, std::string* error) {
    std::string ignored;
    if (!error) error = &ignored;
    const fs::path file = MatchCatalogFile(contentDir);
    std::ifstream in(file);
    if (!in) {
        *error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    const Json json = Json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        *error = file.filename().string() + ": not valid JSON";
        return std::nullopt;
    }
    auto catalog = ParseMatchCatalog(json, error);
    if (!catalog) *error = file.filename().string() + ": " + *error;
    return catalog;
}

fs::path MatchCatalogFile(const fs::path& contentDir) { return contentDir / "matches.json"; }

fs::path MatchHoleFile(const fs::path& contentDir, const std::string& name) {
    return contentDir / "courses" / "match" / (name + ".json");
}

}  // namespace golf::courses
