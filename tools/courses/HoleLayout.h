#pragma once
// A map hole as laid out on a grid of square tiles: the route is a chain of tiles from the tee to the cup, each
// tile a piece of green walled on every side that does not lead on along the route, some tiles carrying one
// feature (a slope, a bumper, a course element). Teleporters jump the chain to a tile elsewhere. A split route
// is a detour of the chain around one cell and a short cut straight across that cell: the long way is walled and
// safe, the short cut crosses a gap on a narrow bridge or squeezes through a narrow gate.
#include <optional>
#include <string>
#include <vector>

namespace golf::courses {

enum class Heading { North, East, South, West };  // +z, +x, -z, -x

// One grid step along a heading: (di, dj).
struct GridStep {
    int di, dj;
};
GridStep StepOf(Heading h);

enum class Feature {
    None,
    Ramp,        // the tile's surface rises or falls along the way
    Bumper,      // a block in the lane
    Gate,        // two blocks leaving a narrow gap
    PushPad,     // Booster pushing along the way
    Turner,      // ForwardBooster on a bend, pushing towards the way out
    JumpPad,     // JumpBooster; the next tile holds the hurdle it clears
    Hurdle,      // a bar across the lane, cleared only by a jump
    Teleporter,  // at the end of the tile; the next tile is reached through it
    Spinner,     // RotateObject bar turning in the lane
    Slider,      // MovingPlatform sliding along x: across a north-south lane, to and fro in an east-west one
};
const char* ToString(Feature feature);

struct Tile {
    int i = 0, j = 0;  // grid position; the tile's centre is (i, j) * kTileSize
    Heading in = Heading::North, out = Heading::North;
    Feature feature = Feature::None;
    float height = 0;         // surface height where the ball comes in
    float rise = 0;           // change of height across the tile (ramps)
    float offset = 0;         // feature's sideways offset, -1..1 of the free width
    bool teleported = false;  // reached from the previous tile through a teleporter
};

enum class ShortcutKind { Bridge, Gate };
const char* ToString(ShortcutKind kind);

// The detour runs from, from + 1 (a step aside), two steps on, a step back to `to` = from + 4; the short cut is
// the one cell between from and to.
struct Shortcut {
    static constexpr int kDetour = 4;  // route steps of the long way
    size_t from = 0, to = 0;
    Tile cell;  // heading from `from` to `to`
    ShortcutKind kind = ShortcutKind::Bridge;
};

struct HoleLayout {
    static constexpr float kTileSize = 2.2f;

    std::vector<Tile> tiles;  // tee tile first, cup tile last
    std::vector<Shortcut> shortcuts;
    float cupOffset = 0;  // sideways, -1..1
    // A short text naming every tile and feature; two holes with the same signature look the same.
    std::string Signature() const;
};

struct LayoutPlan {
    int tiles = 4;
    float turnChance = 0.4f;
    std::vector<Feature> features;  // to place along the route, in order
    bool oneShot = false;
    std::optional<ShortcutKind> shortcut;  // a split route, taking Shortcut::kDetour of the tiles
};

// A walk on the grid with the plan's features placed on tiles that suit them. False when the walk boxed itself in
// or a feature found no tile; the caller draws again.
bool LayOut(const LayoutPlan& plan, class Rng& rng, HoleLayout& out);

}  // namespace golf::courses
