#pragma once
// How each world looks on a hole: colours of green, walls and features, and its own scenery props set around the
// course (dunes and cacti, sand and palms, river banks and reeds, craters and stars, battlements and towers).
// Props stand on the scenery's ground, well below and away from the course, so no ball can reach them.
#include <string>

#include <nlohmann/json.hpp>

namespace golf::courses {

class Rng;

struct WorldLook {
    std::string world;
    float green[3];
    float wall[3];
    float block[3];

    static WorldLook For(const std::string& world);
    // Blocks for the "blocks" list, around the rectangle [minX, maxX] x [minZ, maxZ] of the course.
    nlohmann::json Props(float minX, float maxX, float minZ, float maxZ, Rng& rng) const;
};

}  // namespace golf::courses
