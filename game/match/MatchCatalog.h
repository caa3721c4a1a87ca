#pragma once
// The match holes as the lobby sees them: content/matches.json holds the six tee slots every hole of a match shares
// (`startLocation`) and the two level lists (`raceLevels`, `closestLevels`), resource names of course files under
// content/courses/match/. The course tools write the file; the game and the tools' checks read it back.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace golf {

struct MatchCatalog {
    std::vector<eng::Vector3> startLocation;
    std::vector<std::string> raceLevels;
    std::vector<std::string> closestLevels;

    std::vector<std::string> AllLevels() const;
};

// Strict: six slots of three numbers, two lists of at least five distinct names; otherwise nothing and `error`.
std::optional<MatchCatalog> ParseMatchCatalog(const nlohmann::ordered_json& json, std::string* error);
std::optional<MatchCatalog> LoadMatchCatalog(const std::filesystem::path& contentDir, std::string* error);

std::filesystem::path MatchCatalogFile(const std::filesystem::path& contentDir);

// Reads a JSON file for the match data loaders: nothing and an error naming the file when it cannot be read or
// parsed.
std::optional<nlohmann::ordered_json> ReadMatchJson(const std::filesystem::path& file, std::string* error);

}  // namespace golf
