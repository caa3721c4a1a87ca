#pragma once
// The match holes as the lobby sees them: content/matches.json holds the six tee slots every hole of a match shares
// (`startLocation`) and the two level lists (`raceLevels`, `closestLevels`), resource names of course files under
// content/courses/match/. The generator writes the file; the calibrator and the checks read it back.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "tools/courses/MatchJson.h"

namespace golf::courses {

struct MatchCatalog {
    std::vector<eng::Vector3> startLocation;
    std::vector<std::string> raceLevels;
    std::vector<std::string> closestLevels;

    std::vector<std::string> AllLevels() const;
};

inline constexpr int kRaceHoles = 15;
inline constexpr int kClosestHoles = 15;

// A bot that knows no zone is moved here; some zone of every match hole must hold it.
eng::Vector3 BotFallbackPoint();

// The catalogue the generator lays the holes out for: six slots in a row across the tee at ball height,
// Race_01..Race_15 and Closest_01..Closest_15.
MatchCatalog DefaultMatchCatalog();

Json ToJson(const MatchCatalog& catalog);
// Strict: six slots of three numbers, two lists of at least five distinct names; otherwise nothing and `error`.
std::optional<MatchCatalog> ParseMatchCatalog(const Json& json, std::string* error);
std::optional<MatchCatalog> LoadMatchCatalog(const std::filesystem::path& contentDir, std::string* error);

std::filesystem::path MatchCatalogFile(const std::filesystem::path& contentDir);
std::filesystem::path MatchHoleFile(const std::filesystem::path& contentDir, const std::string& name);

}  // namespace golf::courses
