/*
 * Builds the scenery and colours for a golf hole from a world name. For picks a colour set by
 * exact string match and keeps the name in the result, so Props later branches on the same string.
 * Props scatters ten spots in a band outside the course rectangle, and each spot appends one or
 * more JSON boxes to a single flat array. Sizes, positions and kinds of scenery depend on the
 * caller's Rng, which advances with each draw, so adding or removing a draw shifts everything
 * placed after it.
 */
#include "tools/courses/WorldLook.h"

#include <cmath>

#include "tools/courses/Rng.h"

namespace golf::courses {

namespace {

using Json = nlohmann::json;

constexpr float kGround = -2.5f;  // top of the scenery's ground

// Widening to double before rounding keeps the JSON short: 0.1f would otherwise print as
// 0.10000000149.
double Round(float v) { return std::round(double(v) * 1000.0) / 1000.0; }

// The position is the box's centre, so callers add half the height to stand a box on the ground.
// Rotation is in degrees about y.
Json Box(const char* name, float x, float y, float z, float sx, float sy, float sz, const float color[3],
         float yRotation = 0) {
    Json b = {{"name", name},
              {"position", {Round(x), Round(y), Round(z)}},
              {"size", {Round(sx), Round(sy), Round(sz)}},
              {"color", {Round(color[0]), Round(color[1]), Round(color[2])}}};
    // An unrotated box carries no "rotation" key at all, so readers must treat it as optional.
    if (yRotation != 0) b["rotation"] = {0, Round(yRotation), 0};
    return b;
}

// The values index kPropColours, so a new entry needs its colour at the same place in the table.
enum PropColour { Cactus, Dune, Trunk, Frond, Sand, Water, Bank, Reed, Rock, Star, Stone, Roof };
constexpr float kPropColours[][3] = {
    {0.3f, 0.55f, 0.25f}, {0.93f, 0.78f, 0.5f}, {0.55f, 0.38f, 0.2f}, {0.2f, 0.65f, 0.3f},
    {0.96f, 0.9f, 0.7f},  {0.25f, 0.5f, 0.85f}, {0.45f, 0.35f, 0.2f}, {0.45f, 0.6f, 0.25f},
    {0.45f, 0.42f, 0.5f}, {1.0f, 0.95f, 0.6f},  {0.62f, 0.6f, 0.58f}, {0.55f, 0.2f, 0.2f}};  // in PropColour order

// One prop of the world at (x, z) on the ground; `i` varies the kind.
void Prop(Json& out, const std::string& world, int i, float x, float z, Rng& rng) {
    const float g = kGround;
    if (world == "Desert") {
        if (i % 2 == 0) {
            // Drawn once and reused, because size and centre must agree: h = 2 puts the centre at
            // -1.5 and the base at -2.5.
            const float h = rng.Range(1.5f, 3.0f);
            out.push_back(Box("Cactus", x, g + h / 2, z, 0.4f, h, 0.4f, kPropColours[Cactus]));
            out.push_back(Box("CactusArm", x + 0.4f, g + h * 0.6f, z, 0.6f, 0.25f, 0.25f, kPropColours[Cactus]));
            out.push_back(
                Box("CactusArmTip", x + 0.6f, g + h * 0.6f + 0.35f, z, 0.25f, 0.7f, 0.25f, kPropColours[Cactus]));
        } else {
            out.push_back(Box("Dune", x, g + 0.3f, z, rng.Range(4, 7), 0.6f, rng.Range(2, 3), kPropColours[Dune],
                              rng.Range(0, 180)));
        }
    } else if (world == "Beach") {
        if (i % 2 == 0) {
            const float h = rng.Range(2.5f, 4.0f);
            out.push_back(Box("PalmTrunk", x, g + h / 2, z, 0.3f, h, 0.3f, kPropColours[Trunk], rng.Range(0, 90)));
            // Angles 90 degrees apart make the two fronds cross at the trunk's top.
            out.push_back(Box("PalmFrond", x, g + h, z, 2.2f, 0.1f, 0.5f, kPropColours[Frond], 30));
            out.push_back(Box("PalmFrond", x, g + h, z, 2.2f, 0.1f, 0.5f, kPropColours[Frond], 120));
        } else {
            out.push_back(Box("SandMound", x, g + 0.25f, z, rng.Range(3, 5), 0.5f, rng.Range(2, 4), kPropColours[Sand],
                              rng.Range(0, 180)));
        }
    } else if (world == "River") {
        if (i % 2 == 0) {
            out.push_back(Box("RiverBank", x, g + 0.2f, z, 6, 0.4f, 1.2f, kPropColours[Bank], rng.Range(0, 40)));
            out.push_back(
                Box("RiverWater", x, g + 0.1f, z + 1.4f, 6, 0.2f, 1.6f, kPropColours[Water], rng.Range(0, 40)));
        } else {
            for (int r = 0; r < 3; ++r)
                out.push_back(Box("Reed", x + 0.3f * float(r), g + 0.8f, z + 0.2f * float(r), 0.08f,
                                  rng.Range(1.2f, 1.8f), 0.08f, kPropColours[Reed]));
        }
    } else if (world == "Space") {
        if (i % 2 == 0) {
            const float r = rng.Range(1.5f, 2.5f);
            for (int s = 0; s < 6; ++s) {
                // Six steps of 60 degrees close the ring. The block's turn runs the opposite way
                // plus 90, laying its long side along the rim: at s = 0 it sits on +x and points
                // along z.
                const float a = float(s) * float(M_PI) / 3;
                out.push_back(Box("CraterRim", x + std::cos(a) * r, g + 0.25f, z + std::sin(a) * r, 1.4f, 0.5f, 0.5f,
                                  kPropColours[Rock], -float(s) * 60 + 90));
            }
        } else {
            // This height is absolute, not measured from the ground, so stars float.
            out.push_back(Box("Star", x, rng.Range(4, 9), z, 0.35f, 0.35f, 0.35f, kPropColours[Star], 45));
        }
    } else {
        // Any unrecognised world name lands here, matching the fallback colours in For.
        if (i % 2 == 0) {
            const float h = rng.Range(3.5f, 5.5f);
            out.push_back(Box("Tower", x, g + h / 2, z, 1.6f, h, 1.6f, kPropColours[Stone]));
            out.push_back(Box("TowerRoof", x, g + h + 0.4f, z, 1.9f, 0.8f, 1.9f, kPropColours[Roof], 45));
        } else {
            out.push_back(Box("CastleWall", x, g + 1, z, 5, 2, 0.6f, kPropColours[Stone]));
            // Centres run from x - 2 to x + 2, leaving 0.5 gaps, and rest on the wall's top at g +
            // 2.
            for (int m = 0; m < 5; ++m)
                out.push_back(Box("Battlement", x - 2 + float(m), g + 2.25f, z, 0.5f, 0.5f, 0.6f, kPropColours[Stone]));
        }
    }
}

}  // namespace

WorldLook WorldLook::For(const std::string& world) {
    if (world == "Desert") return {world, {0.72f, 0.7f, 0.35f}, {0.86f, 0.66f, 0.42f}, {0.7f, 0.45f, 0.25f}};
    if (world == "Beach") return {world, {0.3f, 0.78f, 0.55f}, {0.96f, 0.9f, 0.72f}, {0.95f, 0.55f, 0.35f}};
    if (world == "River") return {world, {0.3f, 0.7f, 0.3f}, {0.55f, 0.4f, 0.25f}, {0.45f, 0.45f, 0.5f}};
    if (world == "Space") return {world, {0.35f, 0.3f, 0.62f}, {0.62f, 0.66f, 0.76f}, {0.85f, 0.4f, 0.9f}};
    return {world, {0.32f, 0.58f, 0.32f}, {0.6f, 0.6f, 0.62f}, {0.45f, 0.42f, 0.4f}};
}

Json WorldLook::Props(float minX, float maxX, float minZ, float maxZ, Rng& rng) const {
    Json out = Json::array();
    constexpr float kClear = 6;  // beyond the out-of-bounds margin
    const int count = 10;
    for (int i = 0; i < count; ++i) {
        // Sides cycle minX, maxX, minZ, maxZ. Prop picks its kind by the parity of i, so even
        // kinds always land on the min sides and odd kinds on the max sides.
        const int side = i % 4;
        const float t = rng.Range(0, 1);
        float x, z;
        if (side == 0)
            x = minX - kClear - rng.Range(0, 4), z = minZ + (maxZ - minZ) * t;
        else if (side == 1)
            x = maxX + kClear + rng.Range(0, 4), z = minZ + (maxZ - minZ) * t;
        else if (side == 2)
            z = minZ - kClear - rng.Range(0, 4), x = minX + (maxX - minX) * t;
        else
            z = maxZ + kClear + rng.Range(0, 4), x = minX + (maxX - minX) * t;
        Prop(out, world, i, x, z, rng);
    }
    return out;
}

}  // namespace golf::courses
