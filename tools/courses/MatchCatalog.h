#pragma once
// What the course tools add to the match catalogue (game/match/MatchCatalog.h): the layout the generator writes,
// its JSON form, and where the match hole files live.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/match/MatchCatalog.h"
#include "tools/courses/MatchJson.h"

namespace golf::courses {

using golf::LoadMatchCatalog;
using golf::MatchCatalog;
using golf::MatchCatalogFile;
using golf::ParseMatchCatalog;

inline constexpr int kRaceHoles = 15;
inline constexpr int kClosestHoles = 15;

// A bot that knows no zone is moved here (BotAiming::FallbackPoint); some zone of every match hole must hold it.
eng::Vector3 BotFallbackPoint();

// The catalogue the generator lays the holes out for: six slots in a row across the tee at ball height,
// Race_01..Race_15 and Closest_01..Closest_15.
MatchCatalog DefaultMatchCatalog();

Json ToJson(const MatchCatalog& catalog);
std::filesystem::path MatchHoleFile(const std::filesystem::path& contentDir, const std::string& name);

}  // namespace golf::courses
