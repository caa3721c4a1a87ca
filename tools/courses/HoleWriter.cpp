/*
 * Turns a laid-out hole into the course file's JSON. Grid tiles become world coordinates through
 * one tile size, and heading vectors let the same offsets serve lanes along x and along z.
 * `WriteHole` writes the greens and short cuts first, derives the walls from which tiles connect,
 * then gathers features in `Parts`, whose arrays are copied into the JSON near the end. Random
 * draws come from one generator, so their order across short cuts, features and props decides the
 * resulting text.
 */
#include "tools/courses/HoleWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <tuple>

#include "tools/courses/Rng.h"
#include "tools/courses/WorldLook.h"

namespace golf::courses {

namespace {

using Json = nlohmann::json;
constexpr float S = HoleLayout::kTileSize;
constexpr float kBallRadius = 0.11f;

// Three decimals, worked out in double: 0.35f would otherwise be written as 0.34999999 and more
// digits.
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
// The next heading in turning order, wrapping from 3 back to 0. This and `Yaw` need the headings
// numbered 0 to 3 in quarter turns.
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
    // Reached only by a value outside the four headings.
    return "Forward";
}

float CentreX(const Tile& t) { return float(t.i) * S; }
float CentreZ(const Tile& t) { return float(t.j) * S; }
// `height` is where the route enters the tile and `rise` is gained across it, so a tile at 1 with
// a rise of 0.4 has its middle at 1.2.
float MidHeight(const Tile& t) { return t.height + t.rise / 2; }

Json Green(const Tile& t, const WorldLook& look, size_t k, const char* name = "Tile_") {
    const float cx = CentreX(t), cz = CentreZ(t);
    const Axis f = Forward(t.in);
    // The surface rises by `rise` along the heading; the file gives the height at the rect's min corner.
    const float slopeX = f.dx * t.rise / S, slopeZ = f.dz * t.rise / S;
    // A heading towards lower x or z puts the min corner at the far end. With height 1 and rise
    // 0.5 towards lower x, the corner is at 1.5 and the negative slope brings the surface down to
    // 1 at the entry.
    const float atMin = t.height + (f.dx < 0 || f.dz < 0 ? t.rise : 0);
    // Sloped tiles are darkest; flat ones alternate by index, so flat neighbours along the route
    // differ in shade.
    float shade = t.rise != 0 ? 0.85f : (k % 2 ? 0.95f : 1.0f);
    Json g = {{"name", name + std::to_string(k)},
              {"rect", {{"min", {R(cx - S / 2), R(cz - S / 2)}}, {"max", {R(cx + S / 2), R(cz + S / 2)}}}},
              {"height", R(atMin)},
              {"color", {R(look.green[0] * shade), R(look.green[1] * shade), R(look.green[2] * shade)}}};
    if (t.rise != 0) g["slope"] = {R(slopeX), R(slopeZ)};
    return g;
}

// A bridge is this wide, and so is the mouth in the wall at its far end; the mouth at its near end is wider, so a
// ball not lined up with the bridge goes in and falls.
constexpr float kBridgeWidth = 0.5f;
constexpr float kBridgeEntry = 1.1f;
// The gap a short cut's gate leaves, not two balls wide.
constexpr float kShortcutGap = 0.42f;

// Walls on every side of a piece of green that does not lead on, one per grid edge. Pieces of green are the route's
// tiles and the cells of gated short cuts; a route tile leads on to the next one (unless through a teleporter) and
// to the cell of a short cut from or to it. A bridge's cell has no green and no walls of its own: the edge at each
// end of it is walled but for a mouth.
Json Walls(const HoleLayout& layout, const WorldLook& look) {
    const std::vector<Tile>& tiles = layout.tiles;
    // Adding the cells of two neighbours names their shared edge in half-tile units: (2,3) and
    // (3,3) give (5,6), in either order. The wall loop finds the same edge as twice the cell plus
    // one step of the heading, so both forms must change together.
    auto key = [](const Tile& a, const Tile& b) { return std::pair{a.i + b.i, a.j + b.j}; };
    // Points into `layout`, which must stay unchanged while the walls are built.
    std::vector<const Tile*> pieces;
    std::set<std::pair<int, int>> linked;
    std::map<std::pair<int, int>, float> mouths;  // edge -> width of the opening
    for (size_t k = 0; k < tiles.size(); ++k) {
        pieces.push_back(&tiles[k]);
        // A tile reached by teleporter is not linked to the one before it, so if the two happen to
        // touch, a wall stands between them.
        if (k > 0 && !tiles[k].teleported) linked.insert(key(tiles[k - 1], tiles[k]));
    }
    for (const Shortcut& sc : layout.shortcuts) {
        if (sc.kind == ShortcutKind::Gate) {
            linked.insert(key(tiles[sc.from], sc.cell));
            linked.insert(key(sc.cell, tiles[sc.to]));
            pieces.push_back(&sc.cell);
        } else {
            // The bridge's cell is not added to `pieces`. Its two end edges are therefore raised
            // by the route tiles there, and its long sides get no wall on its own account.
            mouths[key(tiles[sc.from], sc.cell)] = kBridgeEntry;
            mouths[key(sc.cell, tiles[sc.to])] = kBridgeWidth;
        }
    }
    struct Edge {
        float x0, z0, x1, z1, lo, hi;
    };
    std::map<std::pair<int, int>, Edge> edges;
    for (const Tile* piece : pieces) {
        const Tile& t = *piece;
        for (int h = 0; h < 4; ++h) {
            const Axis f = Forward(Heading(h));
            const std::pair<int, int> edge{2 * t.i + int(f.dx), 2 * t.j + int(f.dz)};
            if (linked.count(edge)) continue;
            const float mx = CentreX(t) + f.dx * S / 2, mz = CentreZ(t) + f.dz * S / 2;
            const float lo = std::min(t.height, t.height + t.rise), hi = std::max(t.height, t.height + t.rise);
            // Two unlinked pieces can share an edge. The first creates it and the second only
            // stretches its height range, so one wall stands there, tall enough for both.
            auto [it, fresh] = edges.try_emplace(
                edge, Edge{mx - f.dz * S / 2, mz - f.dx * S / 2, mx + f.dz * S / 2, mz + f.dx * S / 2, lo, hi});
            if (!fresh) {
                it->second.lo = std::min(it->second.lo, lo);
                it->second.hi = std::max(it->second.hi, hi);
            }
        }
    }
    Json walls = Json::array();
    // The wall starts 0.05 under the lowest surface and ends 0.3 over the highest: for surfaces
    // from 0 to 0.4 the base is -0.05 and the height 0.75.
    auto wall = [&](float x0, float z0, float x1, float z1, const Edge& e) {
        walls.push_back({{"from", {R(x0), R(z0)}},
                         {"to", {R(x1), R(z1)}},
                         {"base", R(e.lo - 0.05f)},
                         {"height", R(e.hi - e.lo + 0.35f)},
                         {"color", Color(look.wall)}});
    };
    for (auto& [edge, e] : edges) {
        const auto mouth = mouths.find(edge);
        if (mouth == mouths.end()) {
            wall(e.x0, e.z0, e.x1, e.z1, e);
            continue;
        }
        // Two stretches of wall, from each end of the edge to the mouth in its middle.
        const float cut = (1 - mouth->second / S) / 2;
        // `u` runs from 0 to 1 along the edge. A mouth half as wide as the tile gives a cut of
        // 0.25, so walls cover 0 to 0.25 and 0.75 to 1. The mouth must be narrower than the tile,
        // or the stretches would overlap.
        auto at = [&](float u) { return std::pair{e.x0 + (e.x1 - e.x0) * u, e.z0 + (e.z1 - e.z0) * u}; };
        const auto [ax, az] = at(cut);
        const auto [bx, bz] = at(1 - cut);
        wall(e.x0, e.z0, ax, az, e);
        wall(bx, bz, e.x1, e.z1, e);
    }
    return walls;
}

struct Parts {
    Json blocks = Json::array();
    Json elements = Json::array();
    Json cameraZones = Json::array();
    Json pointerZones = Json::array();
};

// The box stands on the tile's mid-height, which puts its centre half its own height above that.
Json TileBox(const Tile& t, float height) {
    return {{"position", V3(CentreX(t), MidHeight(t) + height / 2, CentreZ(t))}, {"size", V3(S, height, S)}};
}

// The camera hangs 3.5 behind the tile's centre and 2.5 above it, turned to the heading on which
// the route enters.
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

// Two blocks across the lane of tile t, leaving a gap of `gap` with its middle `centre` to the side.
void GateAcross(Parts& p, const Tile& t, float gap, float centre, const std::string& name, const WorldLook& look) {
    const Axis s = Side(t.in);
    // Measured sideways from the lane's middle: a gap of 0.7 with its centre at 0.2 leaves -0.15
    // to 0.55 open. The centre's distance plus half the gap must stay below half a tile, or a
    // block gets a negative length.
    const float spans[2][2] = {{-S / 2, centre - gap / 2}, {centre + gap / 2, S / 2}};
    for (auto& span : spans) {
        const float len = span[1] - span[0], mid = (span[0] + span[1]) / 2;
        const float x = CentreX(t) + s.dx * mid, z = CentreZ(t) + s.dz * mid;
        const bool acrossX = s.dx != 0;
        // Both blocks carry the same name. HoleStats counts the names that start with `Gate` and
        // halves the result, so a gate has to remain two blocks.
        p.blocks.push_back({{"name", name},
                            {"position", V3(x, MidHeight(t) + 0.175f, z)},
                            {"size", acrossX ? V3(len, 0.35f, 0.3f) : V3(0.3f, 0.35f, len)},
                            {"color", Color(look.block)}});
    }
}

// The short cut's cell: a gate of its own, or a bridge over the gap (a narrow strip of green without rails).
void AddShortcut(Parts& p, Json& greens, const Shortcut& sc, const WorldLook& look, Rng& rng) {
    const Tile& c = sc.cell;
    if (sc.kind == ShortcutKind::Gate) {
        greens.push_back(Green(c, look, sc.from, "Shortcut_"));
        GateAcross(p, c, kShortcutGap, rng.Range(-0.45f, 0.45f), "Gate_" + std::to_string(sc.from), look);
        return;
    }
    // The strip is a full tile long, so it touches the tiles at both ends, and it keeps to the
    // middle of its cell because the mouths in the walls are centred too.
    const bool northSouth = Forward(c.in).dx == 0;
    const float hx = northSouth ? kBridgeWidth / 2 : S / 2, hz = northSouth ? S / 2 : kBridgeWidth / 2;
    const float cx = CentreX(c), cz = CentreZ(c);
    greens.push_back({{"name", "Bridge_" + std::to_string(sc.from)},
                      {"rect", {{"min", {R(cx - hx), R(cz - hz)}}, {"max", {R(cx + hx), R(cz + hz)}}}},
                      {"height", R(c.height)},
                      {"color", Color(look.block)}});
}

// Adds what the tile's feature needs: blocks, an element, a camera zone or nothing. Heights start
// from the middle of the tile, so they fit the surface exactly only at the centre of a slope.
void AddFeature(Parts& p, const std::vector<Tile>& tiles, size_t k, const WorldLook& look, Rng& rng) {
    const Tile& t = tiles[k];
    const Axis f = Forward(t.in), s = Side(t.in);
    const float cx = CentreX(t), cz = CentreZ(t), y = MidHeight(t);
    const std::string tag = "_" + std::to_string(k);
    // Offsets in the lane's own frame. One component of each axis is 0, so the sum works for the
    // four headings without separate cases.
    auto along = [&](float forward, float side) {
        return std::pair{cx + f.dx * forward + s.dx * side, cz + f.dz * forward + s.dz * side};
    };
    // Sizes are meant for a lane along z, with x across it, and the yaw turns them for other
    // headings. The returned pointer leads into the array and may dangle once another element is
    // added, so callers set their extra fields at once.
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
            // Turned by 45 degrees, the 0.5 block measures about 0.71 from corner to corner across
            // the lane.
            auto [x, z] = along(rng.Range(-0.3f, 0.3f), t.offset * 0.55f);
            p.blocks.push_back({{"name", "Bumper" + tag},
                                {"position", V3(x, y + 0.175f, z)},
                                {"rotation", V3(0, 45, 0)},
                                {"size", V3(0.5f, 0.35f, 0.5f)},
                                {"color", Color(look.block)}});
            break;
        }
        case Feature::Gate:
            GateAcross(p, t, 0.7f, t.offset * 0.5f, "Gate" + tag, look);
            break;
        case Feature::Hurdle: {
            // Taller than a rolling ball can climb, low enough for the hop of the pad 0.7 before it.
            auto [x, z] = along(-1.0f, 0);
            // This block is written without a rotation, so its long side is laid across the lane
            // by swapping x and z.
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
            // The direction follows the heading the route leaves by, while the element's rotation
            // still follows the one it enters by.
            Json* e = element("ForwardBooster", "Arrow", along(0, 0), 0.05f, V3(0.9f, 0.1f, 0.9f), {0.2f, 0.8f, 1});
            (*e)["myDirection"] = BoosterDirection(t.out);
            (*e)["JumpSpeed"] = 60;
            break;
        }
        case Feature::JumpPad: {
            // A hurdle on the next tile straight ahead stands 1.0 before that tile's centre, which
            // puts it one tile size less 1.5 from this pad. Moving either one alone changes the
            // hop.
            Json* e =
                element("JumpBooster", "JumpPad", along(0.5f, 0), 0.05f, V3(0.8f * S, 0.1f, 0.5f), {0.3f, 1, 0.4f});
            (*e)["JumpSpeed"] = 130;
            break;
        }
        case Feature::Teleporter: {
            // Reads the following tile, so a teleporter must not stand on the last one.
            const Tile& next = tiles[k + 1];
            Json* e = element("Teleporter", "Portal", along(S / 2 - 0.3f, 0), 0.3f, V3(0.9f * S, 0.6f, 0.3f),
                              {0.7f, 0.3f, 1});
            // The exit lies 0.45 inside the next tile's entry edge and faces along its heading. It
            // is a ball's radius plus 0.04 above the entry height: 0.15 on a tile at 0.
            const Axis nf = Forward(next.in);
            (*e)["Teleporter_Out"] = {
                {"position", V3(CentreX(next) - nf.dx * (S / 2 - 0.45f), next.height + kBallRadius + 0.04f,
                                CentreZ(next) - nf.dz * (S / 2 - 0.45f))},
                {"rotation", V3(0, Yaw(next.in), 0)}};
            // The zone belongs to the arrival tile, hence k + 1.
            CameraOver(p, next, k + 1);
            break;
        }
        case Feature::Spinner: {
            // `time` becomes 45, 50 and so on up to 75.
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
            // The size is already given in world axes, so the rotation has to go: on an east-west
            // lane a quarter turn would lay the long side along the lane instead of across it.
            e->erase("rotation");
            (*e)["Direction"] = "X";
            (*e)["MinX"] = R(cx - 0.6f);
            (*e)["MaxX"] = R(cx + 0.6f);
            (*e)["SpeedX"] = 1.2;
            (*e)["WaitTime"] = 0.6;
            break;
        }
        case Feature::Ramp:
            // The slope itself comes from the green, so a ramp adds only a camera, and nothing at
            // all when its rise is 0.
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
    // The layout must hold at least one tile, as `front` and `back` are undefined on an empty
    // vector.
    const Tile& first = tiles.front();
    const Tile& last = tiles.back();
    Json j;
    j["par"] = info.par;
    j["world"] = info.world;

    // The bounds start inverted so that the first tile replaces them all. Only route tiles are
    // measured, not the cells of short cuts.
    float minX = std::numeric_limits<float>::max(), maxX = -minX, minZ = minX, maxZ = -minX, minY = minX;
    for (const Tile& t : tiles) {
        minX = std::min(minX, CentreX(t) - S / 2), maxX = std::max(maxX, CentreX(t) + S / 2);
        minZ = std::min(minZ, CentreZ(t) - S / 2), maxZ = std::max(maxZ, CentreZ(t) + S / 2);
        minY = std::min({minY, t.height, t.height + t.rise});
    }
    j["scenery"] = {{"landscape", info.world}, {"position", V3((minX + maxX) / 2, 0, (minZ + maxZ) / 2)}};
    const Axis f0 = Forward(first.in);
    // Half a unit before the tile's centre, raised by the ball's radius so that the ball rests on
    // the green: 0.11 for a tile at height 0.
    j["tee"] = V3(CentreX(first) - f0.dx * 0.5f, first.height + kBallRadius, CentreZ(first) - f0.dz * 0.5f);
    const Axis fl = Forward(last.in), sl = Side(last.in);
    const float cupX = CentreX(last) + fl.dx * 0.45f + sl.dx * layout.cupOffset * 0.5f;
    const float cupZ = CentreZ(last) + fl.dz * 0.45f + sl.dz * layout.cupOffset * 0.5f;
    j["cup"] = {{"position", {R(cupX), R(cupZ)}}};

    Json greens = Json::array();
    for (size_t k = 0; k < tiles.size(); ++k) greens.push_back(Green(tiles[k], look, k));
    Parts parts;
    // Runs after the loop above, so the route's greens keep the index of their tile and short cuts
    // follow them.
    for (const Shortcut& sc : layout.shortcuts) AddShortcut(parts, greens, sc, look, rng);
    j["greens"] = greens;
    j["walls"] = Walls(layout, look);

    for (size_t k = 0; k < tiles.size(); ++k) {
        AddFeature(parts, tiles, k, look, rng);
        // Only a tile where the route bends gets a pointer, and the last tile has no next one to
        // point at; the cup zone below covers it.
        if (k + 1 < tiles.size() && tiles[k].in != tiles[k].out) PointAt(parts, tiles[k], tiles[k + 1], k);
    }
    Json cupZone = TileBox(last, 1);
    cupZone["name"] = "CupZone";
    cupZone["isCup"] = true;
    parts.pointerZones.push_back(cupZone);
    for (Json& prop : look.Props(minX, maxX, minZ, maxZ, rng)) parts.blocks.push_back(prop);
    j["blocks"] = parts.blocks;
    if (!parts.elements.empty()) j["elements"] = parts.elements;
    // The box is 1 thick and centred 1.5 under the lowest route green, so its top lies 1.0 below
    // that. It reaches 4 past the bounds on each side.
    j["outOfBounds"] = {{{"name", "Below"},
                         {"position", V3((minX + maxX) / 2, minY - 1.5f, (minZ + maxZ) / 2)},
                         {"size", V3(maxX - minX + 8, 1, maxZ - minZ + 8)}}};
    if (!parts.cameraZones.empty()) j["cameraZones"] = parts.cameraZones;
    j["pointerZones"] = parts.pointerZones;
    if (!info.tutorials.empty()) j["tutorials"] = info.tutorials;

    // One point per tile and then the cup, so a tile's index is also its index in the route, and
    // `from` and `to` of a short cut fit both.
    Json route = Json::array();
    for (const Tile& t : tiles) route.push_back(V3(CentreX(t), MidHeight(t), CentreZ(t)));
    route.push_back(V3(cupX, last.height, cupZ));
    j["route"] = route;
    Json shortcuts = Json::array();
    for (const Shortcut& sc : layout.shortcuts)
        shortcuts.push_back(
            {{"from", sc.from}, {"to", sc.to}, {"via", {V3(CentreX(sc.cell), sc.cell.height, CentreZ(sc.cell))}}});
    if (!shortcuts.empty()) j["shortcuts"] = shortcuts;
    return j;
}

}  // namespace golf::courses
