#include "tools/courses/HoleWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "tools/courses/Rng.h"
#include "tools/courses/WorldLook.h"

namespace golf::courses {

namespace {

using Json = nlohmann::json;
constexpr float S = HoleLayout::kTileSize;
constexpr float kBallRadius = 0.11f;

double R(float v) { return std::round(double(v) * 1000.0) / 1000.0; }
Json V3(float x, float y, float z) { return {R(x), R(y), R(z)}; }
Json Color(const float c[3]) { return {R(c[0]), R(c[1]), R(c[2])}; }

struct Axis {
    float dx, dz;
};
Axis Forward(Heading h) {
    const GridStep step = StepOf(h);
    return {float(step.di), float(step.dj)};
}
Axis Side(Heading h) { return Forward(Heading((int(h) + 1) % 4)); }
float Yaw(Heading h) { return 90.0f * float(int(h)); }
const char* BoosterDirection(Heading h) {
    switch (h) {
        case Heading::North:
            return "Forward";
        case Heading::East:
            return "Right";
        case Heading::South:
            return "Back";
        case Heading::West:
            return "Left";
    }
    return "Forward";
}

float CentreX(const Tile& t) { return float(t.i) * S; }
float CentreZ(const Tile& t) { return float(t.j) * S; }
float MidHeight(const Tile& t) { return t.height + t.rise / 2; }

Json Green(const Tile& t, const WorldLook& look, size_t k) {
    const float cx = CentreX(t), cz = CentreZ(t);
    const Axis f = Forward(t.in);
    // The surface rises by `rise` along the heading; the file gives the height at the rect's min corner.
    const float slopeX = f.dx * t.rise / S, slopeZ = f.dz * t.rise / S;
    const float atMin = t.height + (f.dx < 0 || f.dz < 0 ? t.rise : 0);
    float shade = t.rise != 0 ? 0.85f : (k % 2 ? 0.95f : 1.0f);
    Json g = {{"name", "Tile_" + std::to_string(k)},
              {"rect", {{"min", {R(cx - S / 2), R(cz - S / 2)}}, {"max", {R(cx + S / 2), R(cz + S / 2)}}}},
              {"height", R(atMin)},
              {"color", {R(look.green[0] * shade), R(look.green[1] * shade), R(look.green[2] * shade)}}};
    if (t.rise != 0) g["slope"] = {R(slopeX), R(slopeZ)};
    return g;
}

// Walls on every tile side that does not lead on along the route, one per grid edge.
Json Walls(const std::vector<Tile>& tiles, const WorldLook& look) {
    std::map<std::pair<int, int>, size_t> at;
    for (size_t k = 0; k < tiles.size(); ++k) at[{tiles[k].i, tiles[k].j}] = k;
    struct Edge {
        float x0, z0, x1, z1, lo, hi;
    };
    std::map<std::pair<int, int>, Edge> edges;
    for (size_t k = 0; k < tiles.size(); ++k) {
        const Tile& t = tiles[k];
        for (int h = 0; h < 4; ++h) {
            const Axis f = Forward(Heading(h));
            const int ni = t.i + int(f.dx), nj = t.j + int(f.dz);
            auto n = at.find({ni, nj});
            const bool linked = n != at.end() && ((n->second + 1 == k && !t.teleported) ||
                                                  (n->second == k + 1 && !tiles[k + 1].teleported));
            if (linked) continue;
            const std::pair<int, int> key{2 * t.i + int(f.dx), 2 * t.j + int(f.dz)};
            const float mx = CentreX(t) + f.dx * S / 2, mz = CentreZ(t) + f.dz * S / 2;
            const float lo = std::min(t.height, t.height + t.rise), hi = std::max(t.height, t.height + t.rise);
            auto [it, fresh] = edges.try_emplace(
                key, Edge{mx - f.dz * S / 2, mz - f.dx * S / 2, mx + f.dz * S / 2, mz + f.dx * S / 2, lo, hi});
            if (!fresh) {
                it->second.lo = std::min(it->second.lo, lo);
                it->second.hi = std::max(it->second.hi, hi);
            }
        }
    }
    Json walls = Json::array();
    for (auto& [key, e] : edges)
        walls.push_back({{"from", {R(e.x0), R(e.z0)}},
                         {"to", {R(e.x1), R(e.z1)}},
                         {"base", R(e.lo - 0.05f)},
                         {"height", R(e.hi - e.lo + 0.35f)},
                         {"color", Color(look.wall)}});
    return walls;
}

struct Parts {
    Json blocks = Json::array();
    Json elements = Json::array();
    Json cameraZones = Json::array();
    Json pointerZones = Json::array();
};

Json TileBox(const Tile& t, float height) {
    return {{"position", V3(CentreX(t), MidHeight(t) + height / 2, CentreZ(t))}, {"size", V3(S, height, S)}};
}

void CameraOver(Parts& p, const Tile& t, size_t k) {
    const Axis f = Forward(t.in);
    const float cx = CentreX(t), cz = CentreZ(t), y = MidHeight(t);
    Json zone = {{"name", "CameraZone_" + std::to_string(k)}, {"colliders", {TileBox(t, 1.5f)}}};
    zone["cameras"] = {
        {{"position", V3(cx - f.dx * 3.5f, y + 2.5f, cz - f.dz * 3.5f)}, {"rotation", V3(32, Yaw(t.in), 0)}}};
    p.cameraZones.push_back(zone);
}

void PointAt(Parts& p, const Tile& t, const Tile& next, size_t k) {
    Json zone = TileBox(t, 1);
    zone["name"] = "PointerZone_" + std::to_string(k);
    zone["pointAt"] = V3(CentreX(next), MidHeight(next), CentreZ(next));
    p.pointerZones.push_back(zone);
}

void AddFeature(Parts& p, const std::vector<Tile>& tiles, size_t k, const WorldLook& look, Rng& rng) {
    const Tile& t = tiles[k];
    const Axis f = Forward(t.in), s = Side(t.in);
    const float cx = CentreX(t), cz = CentreZ(t), y = MidHeight(t);
    const std::string tag = "_" + std::to_string(k);
    auto along = [&](float forward, float side) {
        return std::pair{cx + f.dx * forward + s.dx * side, cz + f.dz * forward + s.dz * side};
    };
    auto element = [&](const char* type, const char* name, std::pair<float, float> at, float up, Json size,
                       std::initializer_list<float> color) {
        Json e = {{"type", type},
                  {"name", std::string(name) + tag},
                  {"position", V3(at.first, y + up, at.second)},
                  {"size", std::move(size)},
                  {"color", Json::array()}};
        for (float c : color) e["color"].push_back(R(c));
        if (Yaw(t.in) != 0) e["rotation"] = V3(0, Yaw(t.in), 0);
        p.elements.push_back(e);
        return &p.elements.back();
    };
    switch (t.feature) {
        case Feature::Bumper: {
            auto [x, z] = along(rng.Range(-0.3f, 0.3f), t.offset * 0.55f);
            p.blocks.push_back({{"name", "Bumper" + tag},
                                {"position", V3(x, y + 0.175f, z)},
                                {"rotation", V3(0, 45, 0)},
                                {"size", V3(0.5f, 0.35f, 0.5f)},
                                {"color", Color(look.block)}});
            break;
        }
        case Feature::Gate: {
            const float gap = 0.7f, centre = t.offset * 0.5f;
            const float spans[2][2] = {{-S / 2, centre - gap / 2}, {centre + gap / 2, S / 2}};
            for (auto& span : spans) {
                const float len = span[1] - span[0], mid = (span[0] + span[1]) / 2;
                auto [x, z] = along(0, mid);
                const bool acrossX = s.dx != 0;
                p.blocks.push_back({{"name", "Gate" + tag},
                                    {"position", V3(x, y + 0.175f, z)},
                                    {"size", acrossX ? V3(len, 0.35f, 0.3f) : V3(0.3f, 0.35f, len)},
                                    {"color", Color(look.block)}});
            }
            break;
        }
        case Feature::Hurdle: {
            // Taller than a rolling ball can climb, low enough for the hop of the pad 0.7 before it.
            auto [x, z] = along(-1.0f, 0);
            p.blocks.push_back({{"name", "Hurdle" + tag},
                                {"position", V3(x, y + 0.1f, z)},
                                {"size", s.dx != 0 ? V3(S, 0.2f, 0.2f) : V3(0.2f, 0.2f, S)},
                                {"color", Color(look.block)}});
            CameraOver(p, t, k);
            break;
        }
        case Feature::PushPad: {
            Json* e = element("Booster", "PushPad", along(0, 0), 0.015f, V3(0.8f * S, 0.03f, 0.8f), {1, 0.8f, 0.2f});
            (*e)["boosterPower"] = 4;
            break;
        }
        case Feature::Turner: {
            Json* e = element("ForwardBooster", "Arrow", along(0, 0), 0.05f, V3(0.9f, 0.1f, 0.9f), {0.2f, 0.8f, 1});
            (*e)["myDirection"] = BoosterDirection(t.out);
            (*e)["JumpSpeed"] = 60;
            break;
        }
        case Feature::JumpPad: {
            Json* e =
                element("JumpBooster", "JumpPad", along(0.5f, 0), 0.05f, V3(0.8f * S, 0.1f, 0.5f), {0.3f, 1, 0.4f});
            (*e)["JumpSpeed"] = 130;
            break;
        }
        case Feature::Teleporter: {
            const Tile& next = tiles[k + 1];
            Json* e = element("Teleporter", "Portal", along(S / 2 - 0.3f, 0), 0.3f, V3(0.9f * S, 0.6f, 0.3f),
                              {0.7f, 0.3f, 1});
            const Axis nf = Forward(next.in);
            (*e)["Teleporter_Out"] = {
                {"position", V3(CentreX(next) - nf.dx * (S / 2 - 0.45f), next.height + kBallRadius + 0.04f,
                                CentreZ(next) - nf.dz * (S / 2 - 0.45f))},
                {"rotation", V3(0, Yaw(next.in), 0)}};
            CameraOver(p, next, k + 1);
            break;
        }
        case Feature::Spinner: {
            Json* e = element("RotateObject", "Spinner", along(0, 0), 0.15f, V3(0.15f, 0.3f, 1.5f), {0.9f, 0.3f, 0.3f});
            (*e)["time"] = 45 + 5 * rng.Below(7);
            break;
        }
        case Feature::Slider: {
            // It slides along x whatever the lane's heading: across a north-south lane, to and fro in the other.
            const bool across = f.dz != 0;
            Json* e = element("MovingPlatform", "Slider",
                              across ? std::pair{cx + t.offset * 0.5f, cz} : std::pair{cx, cz + t.offset * 0.5f},
                              0.175f, across ? V3(1.0f, 0.35f, 0.35f) : V3(0.35f, 0.35f, 1.0f), {0.9f, 0.6f, 0.2f});
            e->erase("rotation");
            (*e)["Direction"] = "X";
            (*e)["MinX"] = R(cx - 0.6f);
            (*e)["MaxX"] = R(cx + 0.6f);
            (*e)["SpeedX"] = 1.2;
            (*e)["WaitTime"] = 0.6;
            break;
        }
        case Feature::Ramp:
            if (std::fabs(t.rise) > 0) CameraOver(p, t, k);
            break;
        case Feature::None:
            break;
    }
}

}  // namespace

Json WriteHole(const HoleLayout& layout, const HoleInfo& info, Rng& rng) {
    const WorldLook look = WorldLook::For(info.world);
    const std::vector<Tile>& tiles = layout.tiles;
    const Tile& first = tiles.front();
    const Tile& last = tiles.back();
    Json j;
    j["par"] = info.par;
    j["world"] = info.world;

    float minX = std::numeric_limits<float>::max(), maxX = -minX, minZ = minX, maxZ = -minX, minY = minX;
    for (const Tile& t : tiles) {
        minX = std::min(minX, CentreX(t) - S / 2), maxX = std::max(maxX, CentreX(t) + S / 2);
        minZ = std::min(minZ, CentreZ(t) - S / 2), maxZ = std::max(maxZ, CentreZ(t) + S / 2);
        minY = std::min({minY, t.height, t.height + t.rise});
    }
    j["scenery"] = {{"landscape", info.world}, {"position", V3((minX + maxX) / 2, 0, (minZ + maxZ) / 2)}};
    const Axis f0 = Forward(first.in);
    j["tee"] = V3(CentreX(first) - f0.dx * 0.5f, first.height + kBallRadius, CentreZ(first) - f0.dz * 0.5f);
    const Axis fl = Forward(last.in), sl = Side(last.in);
    const float cupX = CentreX(last) + fl.dx * 0.45f + sl.dx * layout.cupOffset * 0.5f;
    const float cupZ = CentreZ(last) + fl.dz * 0.45f + sl.dz * layout.cupOffset * 0.5f;
    j["cup"] = {{"position", {R(cupX), R(cupZ)}}};

    Json greens = Json::array();
    for (size_t k = 0; k < tiles.size(); ++k) greens.push_back(Green(tiles[k], look, k));
    j["greens"] = greens;
    j["walls"] = Walls(tiles, look);

    Parts parts;
    for (size_t k = 0; k < tiles.size(); ++k) {
        AddFeature(parts, tiles, k, look, rng);
        if (k + 1 < tiles.size() && tiles[k].in != tiles[k].out) PointAt(parts, tiles[k], tiles[k + 1], k);
    }
    Json cupZone = TileBox(last, 1);
    cupZone["name"] = "CupZone";
    cupZone["isCup"] = true;
    parts.pointerZones.push_back(cupZone);
    for (Json& prop : look.Props(minX, maxX, minZ, maxZ, rng)) parts.blocks.push_back(prop);
    j["blocks"] = parts.blocks;
    if (!parts.elements.empty()) j["elements"] = parts.elements;
    j["outOfBounds"] = {{{"name", "Below"},
                         {"position", V3((minX + maxX) / 2, minY - 1.5f, (minZ + maxZ) / 2)},
                         {"size", V3(maxX - minX + 8, 1, maxZ - minZ + 8)}}};
    if (!parts.cameraZones.empty()) j["cameraZones"] = parts.cameraZones;
    j["pointerZones"] = parts.pointerZones;
    if (!info.tutorials.empty()) j["tutorials"] = info.tutorials;

    Json route = Json::array();
    for (const Tile& t : tiles) route.push_back(V3(CentreX(t), MidHeight(t), CentreZ(t)));
    route.push_back(V3(cupX, last.height, cupZ));
    j["route"] = route;
    return j;
}

}  // namespace golf::courses
