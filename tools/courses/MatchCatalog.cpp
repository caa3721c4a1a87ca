/*
 * Builds the default match catalogue in memory, turns it into JSON and names the file of each
 * hole. The generator lays holes out from this catalogue and writes it once the holes are done.
 */
#include "tools/courses/MatchCatalog.h"

#include <cstdio>
#include <fstream>
#include <set>

#include "game/bots/BotAiming.h"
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

}  // namespace

eng::Vector3 BotFallbackPoint() { return BotAiming::FallbackPoint(); }

MatchCatalog DefaultMatchCatalog() {
    MatchCatalog catalog;
    const float y = BallBehaviour::kNormalScale / 2;
    // Slots are 0.5 apart and symmetric about x = 0. The hole generator takes the tee height from
    // index 2, so at least three must remain.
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

// Only composes the path; the folder has to be created before a file is written there.
fs::path MatchHoleFile(const fs::path& contentDir, const std::string& name) {
    return contentDir / "courses" / "match" / (name + ".json");
}

}  // namespace golf::courses
