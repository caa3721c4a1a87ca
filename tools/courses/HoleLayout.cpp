#include "tools/courses/HoleLayout.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "tools/courses/Rng.h"

namespace golf::courses {

GridStep StepOf(Heading h) {
    switch (h) {
        case Heading::North:
            return {0, 1};
        case Heading::East:
            return {1, 0};
        case Heading::South:
            return {0, -1};
        case Heading::West:
            return {-1, 0};
    }
    return {0, 1};
}

namespace {

Heading Turn(Heading h, int quarter) { return Heading((int(h) + quarter + 4) % 4); }

bool Straight(const Tile& t) { return t.in == t.out; }

struct Walk {
    std::vector<Tile> tiles;
    std::vector<Shortcut> shortcuts;
    std::set<std::pair<int, int>> used;

    bool Free(int i, int j) const { return !used.count({i, j}); }
    int FreeAround(int i, int j) const {
        int n = 0;
        for (int h = 0; h < 4; ++h) {
            auto [di, dj] = StepOf(Heading(h));
            n += Free(i + di, j + dj);
        }
        return n;
    }
    void Add(Tile t) {
        used.insert({t.i, t.j});
        tiles.push_back(t);
    }
};

// From the walk's last tile a, heading h: a step aside, two steps on, a step back to the tile two ahead of a, so
// that the cell straight ahead of a is left for the short cut. Either side will do; false when neither is free.
bool Detour(Walk& walk, Heading& heading, ShortcutKind kind, Rng& rng) {
    const Tile a = walk.tiles.back();
    const int first = rng.Chance(0.5f) ? 1 : -1;
    for (int side : {first, -first}) {
        const Heading h = heading, aside = Turn(h, side), back = Turn(h, -side);
        const GridStep f = StepOf(h), d = StepOf(aside), b = StepOf(back);
        const Tile b1{a.i + d.di, a.j + d.dj, aside, h};
        const Tile c{b1.i + f.di, b1.j + f.dj, h, h};
        const Tile d1{c.i + f.di, c.j + f.dj, h, back};
        const Tile e{d1.i + b.di, d1.j + b.dj, back, back};
        const Tile cell{a.i + f.di, a.j + f.dj, h, h};
        bool free = true;
        for (const Tile* t : {&b1, &c, &d1, &e, &cell}) free = free && walk.Free(t->i, t->j);
        // The way on from e: ahead along h or on along `back`.
        const bool onward = walk.Free(e.i + f.di, e.j + f.dj) || walk.Free(e.i + b.di, e.j + b.dj);
        if (!free || !onward) continue;
        walk.tiles.back().out = aside;
        const size_t from = walk.tiles.size() - 1;
        for (const Tile& t : {b1, c, d1, e}) walk.Add(t);
        walk.used.insert({cell.i, cell.j});
        walk.shortcuts.push_back({from, from + Shortcut::kDetour, cell, kind});
        heading = back;
        return true;
    }
    return false;
}

// The route: a self-avoiding walk, with the teleporter's jump at `teleportAt` and the detour of a split route
// from `splitAt` (none when negative).
bool WalkRoute(const LayoutPlan& plan, int teleportAt, int splitAt, Rng& rng, Walk& walk) {
    walk.Add(Tile{});
    Heading heading = Heading::North;
    for (int k = 1; k < plan.tiles; ++k) {
        if (k - 1 == splitAt) {
            if (!Detour(walk, heading, *plan.shortcut, rng)) return false;
            k += Shortcut::kDetour - 1;
            continue;
        }
        Tile& last = walk.tiles.back();
        if (k - 1 == teleportAt) {
            // The ball keeps its heading through a teleporter, so the far tile continues the same way.
            auto [di, dj] = StepOf(heading);
            auto [si, sj] = StepOf(Turn(heading, rng.Chance(0.5f) ? 1 : -1));
            Tile t{last.i + 3 * di + 2 * si, last.j + 3 * dj + 2 * sj, heading, heading};
            if (!walk.Free(t.i, t.j) || walk.FreeAround(t.i, t.j) < 3) return false;
            t.teleported = true;
            last.out = heading;
            last.feature = Feature::Teleporter;
            walk.Add(t);
            continue;
        }
        // Tiles next to a teleporter are straight, and so is the one after the tee.
        const bool mustGoStraight = k == 1 || k == teleportAt || k - 1 == teleportAt;
        std::vector<Heading> choices;
        const bool turn = !mustGoStraight && rng.Chance(plan.turnChance);
        const int side = rng.Chance(0.5f) ? 1 : -1;
        if (turn)
            choices = {Turn(heading, side), Turn(heading, -side), heading};
        else
            choices = {heading};
        if (!turn && !mustGoStraight) {
            choices.push_back(Turn(heading, side));
            choices.push_back(Turn(heading, -side));
        }
        bool placed = false;
        for (Heading h : choices) {
            auto [di, dj] = StepOf(h);
            const int i = last.i + di, j = last.j + dj;
            if (!walk.Free(i, j) || (k + 1 < plan.tiles && walk.FreeAround(i, j) < 2)) continue;
            last.out = h;
            walk.Add(Tile{i, j, h, h});
            heading = h;
            placed = true;
            break;
        }
        if (!placed) return false;
    }
    return true;
}

bool Suits(Feature f, const Walk& walk, size_t k) {
    const std::vector<Tile>& tiles = walk.tiles;
    const Tile& t = tiles[k];
    if (t.feature != Feature::None || k == 0 || k + 1 >= tiles.size()) return false;
    // The ends of a split are left clear for both ways, and the detour stays level with the short cut.
    for (const Shortcut& sc : walk.shortcuts) {
        if (k == sc.from || k == sc.to) return false;
        if (f == Feature::JumpPad && (k + 1 == sc.from || k + 1 == sc.to)) return false;  // its hurdle would be there
        if (k > sc.from && k < sc.to && f == Feature::Ramp) return false;
    }
    const Tile& next = tiles[k + 1];
    switch (f) {
        case Feature::Turner:
            return !Straight(t);
        case Feature::JumpPad:
            // The hurdle may stand on the cup's tile: the cup lies beyond it.
            return Straight(t) && Straight(next) && next.feature == Feature::None && !next.teleported;
        default:
            return Straight(t) && !(t.teleported && f == Feature::Ramp);
    }
}

}  // namespace

const char* ToString(ShortcutKind kind) { return kind == ShortcutKind::Bridge ? "bridge" : "narrow gate"; }

const char* ToString(Feature feature) {
    switch (feature) {
        case Feature::None:
            return "none";
        case Feature::Ramp:
            return "ramp";
        case Feature::Bumper:
            return "bumper";
        case Feature::Gate:
            return "gate";
        case Feature::PushPad:
            return "push pad";
        case Feature::Turner:
            return "direction booster";
        case Feature::JumpPad:
            return "jump pad";
        case Feature::Hurdle:
            return "hurdle";
        case Feature::Teleporter:
            return "teleporter";
        case Feature::Spinner:
            return "spinner";
        case Feature::Slider:
            return "moving platform";
    }
    return "?";
}

std::string HoleLayout::Signature() const {
    std::string s;
    for (const Tile& t : tiles)
        s += std::to_string(t.i) + "," + std::to_string(t.j) + ":" + ToString(t.feature) + ":" +
             std::to_string(int(std::lround(t.rise * 10))) + ":" + std::to_string(int(std::lround(t.offset * 4))) + ";";
    for (const Shortcut& sc : shortcuts)
        s += std::string("split ") + std::to_string(sc.from) + ":" + ToString(sc.kind) + ";";
    return s + std::to_string(int(std::lround(cupOffset * 4)));
}

bool LayOut(const LayoutPlan& plan, Rng& rng, HoleLayout& out) {
    const bool teleport = std::count(plan.features.begin(), plan.features.end(), Feature::Teleporter) > 0;
    const int teleportAt = teleport ? 1 + rng.Below(std::max(1, plan.tiles - 3)) : -1;
    int splitAt = -1;
    if (plan.shortcut) {
        // After the tee's tile and ending before the cup's, so that no tee shot sees the cup across the short cut.
        const int room = plan.tiles - Shortcut::kDetour - 2;
        if (room < 1) return false;
        splitAt = 1 + rng.Below(room);
        const bool overlap = teleport && teleportAt + 2 >= splitAt && teleportAt <= splitAt + Shortcut::kDetour + 1;
        if (overlap) return false;
    }
    Walk walk;
    if (!WalkRoute(plan, teleportAt, splitAt, rng, walk)) return false;
    std::vector<Tile>& tiles = walk.tiles;
    const size_t n = tiles.size();
    const size_t count = plan.features.size();
    for (size_t f = 0; f < count; ++f) {
        const Feature feature = plan.features[f];
        if (feature == Feature::Teleporter) continue;
        // Spread features along the route: take the suitable tile nearest to this one's share of the way.
        const float want = float(n - 1) * float(f + 1) / float(count + 1) + rng.Range(-0.8f, 0.8f);
        size_t best = n;
        for (size_t k = 0; k < n; ++k)
            if (Suits(feature, walk, k) && (best == n || std::fabs(float(k) - want) < std::fabs(float(best) - want)))
                best = k;
        if (best == n) return false;
        Tile& t = tiles[best];
        t.feature = feature;
        t.offset = rng.Range(-1, 1);
        if (feature == Feature::Ramp) t.rise = rng.Chance(0.5f) ? 0.3f : -0.3f;
        if (feature == Feature::JumpPad) tiles[best + 1].feature = Feature::Hurdle;
    }
    for (size_t k = 1; k < n; ++k) tiles[k].height = tiles[k - 1].height + tiles[k - 1].rise;
    for (Shortcut& sc : walk.shortcuts) sc.cell.height = tiles[sc.from].height;
    out.tiles = std::move(tiles);
    out.shortcuts = std::move(walk.shortcuts);
    out.cupOffset = rng.Range(-1, 1);
    return true;
}

}  // namespace golf::courses
