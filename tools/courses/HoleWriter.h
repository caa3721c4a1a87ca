#pragma once
// Turns a laid-out hole into a course file's JSON (content/courses/FORMAT.md): one green per tile, walls on every
// closed tile side, the features as blocks and course elements, the cup, out-of-bounds volume, camera and pointer
// zones, the world's look and scenery props, and the route the tools read back.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/courses/HoleLayout.h"

namespace golf::courses {

class Rng;

struct HoleInfo {
    std::string world;
    int par = 3;
    std::vector<std::string> tutorials;
};

nlohmann::json WriteHole(const HoleLayout& layout, const HoleInfo& info, Rng& rng);

}  // namespace golf::courses
