#include "tools/courses/MatchHoleGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "game/play/course/CourseParser.h"
#include "tools/courses/MatchCatalog.h"
#include "tools/courses/MatchZones.h"

namespace golf::courses {
namespace {

using eng::Vector2;

// Draws from mt19937's raw output, whose sequence the standard fixes, so the holes are the same everywhere.
class Rng {
public:
    explicit Rng(uint32_t seed) : engine_(seed) {}
    double Uniform(double lo, double hi) { return lo + (hi - lo) * (engine_() / 4294967296.0); }
    int Int(int lo, int hi) { return lo + int(engine_() % uint32_t(hi - lo + 1)); }  // inclusive
    bool Chance(double p) { return Uniform(0, 1) < p; }

private:
    std::mt19937 engine_;
};

struct WorldLook {
    const char* world;
    std::array<double, 3> green, wall, block, element;
};

const WorldLook kLooks[] = {
    {"Desert", {0.86, 0.73, 0.46}, {0.62, 0.42, 0.24}, {0.45, 0.62, 0.3}, {0.95, 0.55, 0.2}},
    {"Beach", {0.36, 0.76, 0.56}, {0.96, 0.9, 0.74}, {0.88, 0.6, 0.36}, {0.2, 0.7, 0.95}},
    {"River", {0.3, 0.7, 0.32}, {0.5, 0.35, 0.2}, {0.46, 0.5, 0.56}, {0.3, 0.55, 0.95}},
    {"Space", {0.36, 0.3, 0.62}, {0.76, 0.8, 0.9}, {0.3, 0.86, 0.9}, {0.95, 0.35, 0.85}},
    {"Castle", {0.36, 0.6, 0.3}, {0.6, 0.6, 0.62}, {0.46, 0.4, 0.38}, {0.85, 0.2, 0.2}},
};

Json P2(Vector2 p) { return {Round3(p.x), Round3(p.y)}; }
Json P3(double x, double y, double z) { return {Round3(x), Round3(y), Round3(z)}; }
Json Colour(const std::array<double, 3>& c) { return {c[0], c[1], c[2]}; }
double Yaw(Vector2 d) { return Round3(std::atan2(d.x, d.y) * 180 / M_PI); }

// A hole as it is built up: the course fields, the route and what goes on it.
struct Draft {
    explicit Draft(const WorldLook& l) : look(l) {}
    const WorldLook& look;
    Json greens = Json::array(), walls = Json::array(), blocks = Json::array(), elements = Json::array();
    Json pointerZones = Json::array();
    std::vector<Vector2> route;  // tee to cup
    std::vector<Vector2> outline;

    void Walls(const std::vector<Vector2>& poly, const std::vector<bool>& open) {
        for (size_t i = 0; i < poly.size(); ++i)
            if (!open[i])
                walls.push_back(
                    {{"from", P2(poly[i])}, {"to", P2(poly[(i + 1) % poly.size()])}, {"color", Colour(look.wall)}});
    }
    void Block(Vector2 c, Vector2 size, double height = 0.35) {
        blocks.push_back({{"position", P3(c.x, height / 2, c.y)},
                          {"size", P3(size.x, height, size.y)},
                          {"color", Colour(look.block)}});
    }
    void Spinner(Vector2 at, double yaw, double length, int degreesPerSecond) {
        elements.push_back({{"type", "RotateObject"},
                            {"name", "Spinner"},
                            {"position", P3(at.x, 0.2, at.y)},
                            {"rotation", P3(0, yaw, 0)},
                            {"size", P3(length, 0.3, 0.2)},
                            {"color", Colour(look.element)},
                            {"time", degreesPerSecond}});
    }
    // Slides along x between minX and maxX: platforms move along their own x.
    void Slider(double x, double z, double minX, double maxX, double speed, double wait) {
        elements.push_back({{"type", "MovingPlatform"},
                            {"name", "Slider"},
                            {"position", P3(x, 0.175, z)},
                            {"size", P3(1.0, 0.35, 0.3)},
                            {"color", Colour(look.element)},
                            {"Direction", "X"},
                            {"MinX", Round3(minX)},
                            {"MaxX", Round3(maxX)},
                            {"SpeedX", speed},
                            {"WaitTime", wait}});
    }
    // The pad pushes along its own forward axis, turned by `yaw`; `size` is in its own frame.
    void PushPad(Vector2 at, double yaw, double sizeX, double sizeZ, double power) {
        elements.push_back({{"type", "Booster"},
                            {"name", "PushPad"},
                            {"position", P3(at.x, 0.01, at.y)},
                            {"rotation", P3(0, yaw, 0)},
                            {"size", P3(sizeX, 0.02, sizeZ)},
                            {"color", Colour(look.element)},
                            {"boosterPower", power}});
    }
};

// Axes of a lane leg: along it and to its left (x-z, y up, left-handed).
Vector2 LeftOf(Vector2 d) { return {-d.y, d.x}; }

// Blocks and elements that may go on a lane leg, in the leg's frame (t along, u to the left).
enum class Feature { Bumper, Gate, Spinner, Slider, PushPad, Arrow };

void PlaceFeature(Draft& draft, Rng& rng, Feature f, Vector2 at, Vector2 d, float half) {
    const Vector2 n = LeftOf(d);
    const bool alongZ = std::abs(d.y) > 0.5f;
    const Vector2 across = {std::abs(n.x), std::abs(n.y)}, along = {std::abs(d.x), std::abs(d.y)};
    const double width = 2 * half;
    switch (f) {
        case Feature::Bumper: {
            const double w = rng.Uniform(0.7, 1.2);
            const Vector2 c = at + n * float(rng.Uniform(-0.3, 0.3) * (half - w / 2 - 0.6));
            draft.Block(c, across * float(w) + along * 0.5f);
            break;
        }
        case Feature::Gate: {
            const double gap = rng.Uniform(1.0, 1.4);
            const double u = rng.Uniform(-1, 1) * (half - gap / 2 - 0.35);
            const double left = half - (u + gap / 2), right = (u - gap / 2) + half;
            draft.Block(at + n * float(u + gap / 2 + left / 2), across * float(left) + along * 0.3f);
            draft.Block(at + n * float(u - gap / 2 - right / 2), across * float(right) + along * 0.3f);
            break;
        }
        case Feature::Spinner:
            draft.Spinner(at, alongZ ? 0 : 90, width - 0.9, rng.Int(40, 90));
            break;
        case Feature::Slider: {
            // Across a lane that runs along z.
            const double speed = Round3(rng.Uniform(1.0, 2.0)), wait = Round3(rng.Uniform(0.3, 1.0));
            const double x = at.x + rng.Uniform(-0.5, 0.5);
            draft.Slider(x, at.y, at.x - half + 0.7, at.x + half - 0.7, speed, wait);
            break;
        }
        case Feature::PushPad: {
            // Along the lane, against it or across it.
            const int way = rng.Int(0, 3);
            const Vector2 push = way == 0 ? d : way == 1 ? -d : way == 2 ? n : -n;
            const bool parallel = way < 2;
            const double power = Round3(rng.Uniform(2, 4.5));
            draft.PushPad(at, Yaw(push), parallel ? width - 0.4 : 0.8, parallel ? 0.8 : width - 0.4, power);
            break;
        }
        case Feature::Arrow: {
            const char* way = d.y > 0.5f ? "Forward" : d.y < -0.5f ? "Back" : d.x < 0 ? "Left" : "Right";
            const Vector2 size = across * float(width - 0.4) + along * 0.6f;
            draft.elements.push_back({{"type", "ForwardBooster"},
                                      {"name", "Arrow"},
                                      {"position", P3(at.x, 0.1, at.y)},
                                      {"size", P3(size.x, 0.2, size.y)},
                                      {"color", Colour(draft.look.element)},
                                      {"myDirection", way},
                                      {"JumpSpeed", rng.Int(60, 110)}});
            break;
        }
    }
}

// A lane of legs that alternate between +z and +-x, so it never crosses itself; the first leg leaves the tee
// box forwards and the cup sits at the end of the last.
void LayRace(Draft& draft, Rng& rng, int par) {
    const float half = float(rng.Uniform(1.6, 1.9));
    const int legs = par == 3 ? rng.Int(2, 3) : par == 4 ? rng.Int(3, 4) : rng.Int(4, 5);
    std::vector<Vector2> p{{0, 0}}, dirs;
    for (int i = 0; i < legs; ++i) {
        Vector2 d{0, 1};
        // Long enough that every leg has room for a feature between its corners.
        double length = i == 0 ? rng.Uniform(5.8, 7.5) : rng.Uniform(2 * half + 1.8, 7.2);
        if (i % 2 == 1) {
            const float x = p.back().x;
            d = {x > 4 ? -1.0f : x < -4 ? 1.0f : (rng.Chance(0.5) ? 1.0f : -1.0f), 0};
        }
        dirs.push_back(d);
        p.push_back(p.back() + d * float(length));
    }
    draft.route = p;
    // Outline: the left offsets from tee to cup, then the right ones back.
    const Vector2 start = p.front() - dirs.front() * 1.4f, end = p.back() + dirs.back() * 1.3f;
    std::vector<Vector2> left{start + LeftOf(dirs.front()) * half}, right{start - LeftOf(dirs.front()) * half};
    for (int i = 1; i < legs; ++i) {
        const Vector2 off = (LeftOf(dirs[i - 1]) + LeftOf(dirs[i])) * half;
        left.push_back(p[i] + off);
        right.push_back(p[i] - off);
    }
    left.push_back(end + LeftOf(dirs.back()) * half);
    right.push_back(end - LeftOf(dirs.back()) * half);
    draft.outline = left;
    draft.outline.insert(draft.outline.end(), right.rbegin(), right.rend());
    draft.Walls(draft.outline, std::vector<bool>(draft.outline.size(), false));

    // One moving and one static feature at least, then anything.
    std::vector<Feature> deck{rng.Chance(0.5) ? Feature::Spinner : Feature::Slider,
                              rng.Chance(0.5) ? Feature::Bumper : Feature::Gate};
    const Feature any[] = {Feature::Bumper, Feature::Gate,    Feature::Spinner,
                           Feature::Slider, Feature::PushPad, Feature::Arrow};
    while (deck.size() < size_t(legs)) deck.push_back(any[rng.Int(0, 5)]);
    // The required features go to the legs with the most room; a leg too short for any gets none.
    const size_t n = size_t(legs);
    std::vector<float> from(n), to(n);
    std::vector<int> order(n);
    for (int i = 0; i < legs; ++i) {
        const float length = glm::length(p[i + 1] - p[i]);
        from[size_t(i)] = i == 0 ? 2.8f : half + 0.6f;
        to[size_t(i)] = length - (i + 1 == legs ? 1.4f : half + 0.6f);
        order[size_t(i)] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return to[size_t(a)] - from[size_t(a)] > to[size_t(b)] - from[size_t(b)]; });
    std::vector<Feature> onLeg(n);
    for (size_t k = 0; k < order.size(); ++k) onLeg[size_t(order[k])] = deck[k];
    for (int i = 0; i < legs; ++i) {
        Feature f = onLeg[size_t(i)];
        if (f == Feature::Slider && std::abs(dirs[i].y) < 0.5f) f = Feature::Spinner;
        const float a = from[size_t(i)], b = to[size_t(i)];
        if (b - a >= 0.4f) PlaceFeature(draft, rng, f, p[i] + dirs[i] * ((a + b) / 2), dirs[i], half);
        // The pointer helps aim round the next bend.
        const Vector2 mid = (p[i] + p[i + 1]) * 0.5f;
        Json zone = {{"position", P3(mid.x, 0.5, mid.y)}};
        const Vector2 extent = glm::abs(p[i + 1] - p[i]) + Vector2{2 * half, 2 * half};
        zone["size"] = P3(extent.x, 1, extent.y);
        if (i + 1 == legs)
            zone["isCup"] = true;
        else
            zone["pointAt"] = P3(p[i + 1].x, 0, p[i + 1].y);
        draft.pointerZones.push_back(zone);
    }
}

// The x of the line from the tee to the cup at depth z.
float LineX(Vector2 cup, float z) { return cup.x * z / cup.y; }

// The side (+1 or -1 in x) of the line with more room for a hazard, or either at random when both have enough.
// `room(side)` is the room on that side.
template <class Room>
float SideWithRoom(Rng& rng, Room room, float enough) {
    const float right = room(1.0f), left = room(-1.0f);
    if (right >= enough && left >= enough) return rng.Chance(0.5) ? 1.0f : -1.0f;
    return right >= left ? 1.0f : -1.0f;
}

// The closest hole's hazard beside the line, on the side with room: a slider that sweeps up to the line but stops
// short of it, a spinner whose arms end short of it, or a pad that pushes a ball away from it. The ground it
// takes up, for the bumpers to keep clear of.
Rect2 PlaceBesideLine(Draft& draft, Rng& rng, Vector2 cup, float half, float flare) {
    constexpr float kGap = 0.5f;  // between the line and the hazard's nearest reach: a ball and a roll's bend
    const Vector2 line = glm::normalize(cup);
    const float depth = float(rng.Uniform(2.4, cup.y - 1.3));
    // The fan's half-width at depth z: the tee box's 1.8 widening to `half` at the flare.
    auto halfWidth = [&](float z) {
        return z >= flare ? half : 1.8f + (half - 1.8f) * std::max(0.0f, z - 1) / (flare - 1);
    };
    switch (rng.Int(0, 2)) {
        case 0: {  // where the fan has its full width, so the slider stays over the green
            const float z = std::max(depth, flare + 0.3f), lx = LineX(cup, z), reach = 0.5f + kGap;
            const float side = SideWithRoom(
                rng, [&](float s) { return half - 0.7f - (lx * s + reach); }, 0.8f);
            const float nearX = lx + side * reach, farX = side * (half - 0.7f);
            const float lo = std::min(nearX, farX), hi = std::max(nearX, farX);
            const double speed = Round3(rng.Uniform(1.0, 2.0)), wait = Round3(rng.Uniform(0.3, 1.0));
            draft.Slider(rng.Uniform(lo, hi), z, lo, hi, speed, wait);
            return {{lo - 0.5f, z - 0.15f}, {hi + 0.5f, z + 0.15f}};
        }
        case 1: {
            constexpr float kArm = 0.75f;
            const Vector2 at = cup - line * 1.3f, across{line.y, -line.x};
            const float offset = kArm + kGap;
            const float side = SideWithRoom(
                rng, [&](float s) { return half - 0.2f - std::abs((at + across * (offset * s)).x); }, kArm);
            const Vector2 c = at + across * (offset * side);
            draft.Spinner(c, 0, 2 * kArm, rng.Int(40, 90));
            return {c - Vector2{kArm, kArm}, c + Vector2{kArm, kArm}};
        }
        default: {
            const float lx = LineX(cup, depth), edge = halfWidth(depth) - 0.3f;
            const float side = SideWithRoom(
                rng, [&](float s) { return edge - (lx * s + kGap); }, 1.0f);
            const float nearX = lx + side * kGap, farX = side * edge;
            const float lo = std::min(nearX, farX), hi = std::max(nearX, farX);
            draft.PushPad({(lo + hi) / 2, depth}, side > 0 ? 90 : -90, 0.8, hi - lo, Round3(rng.Uniform(2, 4.5)));
            return {{lo, depth - 0.4f}, {hi, depth + 0.4f}};
        }
    }
}

// A fan from the tee box to a cup 4.5 to 5.6 ahead, some far edges left open.
void LayClosest(Draft& draft, Rng& rng) {
    const float half = float(rng.Uniform(2.4, 3.6));
    const float flare = float(rng.Uniform(2.2, 3.0));
    const float ahead = float(rng.Uniform(4.5, 5.8));
    const float cx = float(rng.Uniform(-1, 1) * std::min(half - 1.0f, 2.0f));
    // Within a target's reach of the tee zone's shot point, so the tee's one target is the cup itself.
    constexpr float kCupReach = kTargetReach - 0.4f;
    const float cz = std::min(ahead, std::sqrt(kCupReach * kCupReach - cx * cx));
    const float back = cz + float(rng.Uniform(1.3, 2.2)), chamfer = float(rng.Uniform(0.5, 1.1));
    const Vector2 cup{cx, cz};
    draft.route = {{0, 0}, cup};
    draft.outline = {{-1.8f, -1.4f},
                     {-1.8f, 1.0f},
                     {-half, flare},
                     {-half, back - chamfer},
                     {-half + chamfer, back},
                     {half - chamfer, back},
                     {half, back - chamfer},
                     {half, flare},
                     {1.8f, 1.0f},
                     {1.8f, -1.4f}};
    // Edges 2..6 are the far side (left, left chamfer, back, right chamfer, right); the tee box stays walled.
    std::vector<bool> open(draft.outline.size(), false);
    open[2] = rng.Chance(0.3);
    open[3] = rng.Chance(0.5);
    open[4] = rng.Chance(0.6);
    open[5] = rng.Chance(0.5);
    open[6] = rng.Chance(0.3);
    if (std::none_of(open.begin(), open.end(), [](bool o) { return o; })) open[4] = true;
    draft.Walls(draft.outline, open);

    // A moving element or a push pad beside the line from the tee to the cup: a straight shot passes it, a shot
    // that strays meets it, so the spread of the shots decides rather than the moment of the shot.
    const Vector2 line = glm::normalize(cup);
    const Rect2 hazard = PlaceBesideLine(draft, rng, cup, half, flare);
    // Bumpers off the line and clear of the hazard, to bank from or be stopped by.
    const int bumpers = rng.Int(0, 3);
    for (int i = 0, tries = 0; i < bumpers && tries < 40; ++tries) {
        const Vector2 c{float(rng.Uniform(-half + 0.8, half - 0.8)), float(rng.Uniform(2.0, back - 0.8))};
        const float t = std::clamp(glm::dot(c, line), 0.0f, glm::length(cup));
        if (glm::length(c - line * t) < 1.1f || glm::length(c - cup) < 1.2f) continue;
        if (c.x > hazard.min.x - 0.6f && c.x < hazard.max.x + 0.6f && c.y > hazard.min.y - 0.6f &&
            c.y < hazard.max.y + 0.6f)
            continue;
        draft.Block(c, {float(rng.Uniform(0.4, 0.9)), float(rng.Uniform(0.4, 0.9))});
        ++i;
    }
    draft.pointerZones.push_back({{"position", P3(0, 0.5, 0)}, {"size", P3(3.6, 1, 2.8)}, {"isCup", true}});
}

}  // namespace

std::optional<GeneratedHole> GenerateMatchHole(MatchKind kind, int index, uint32_t seed, int variant,
                                               std::string* error) {
    const bool race = kind == MatchKind::Race;
    const MatchCatalog catalog = DefaultMatchCatalog();
    const auto& names = race ? catalog.raceLevels : catalog.closestLevels;
    GeneratedHole hole{names.at(size_t(index)), Json::object()};
    Rng rng(seed * 2654435761u + uint32_t(index) * 40503u + uint32_t(variant) * 97u + (race ? 0u : 7919u));
    const WorldLook& look = kLooks[size_t(index) % std::size(kLooks)];
    Draft draft(look);
    const int par = race ? 3 + index % 3 : 2;
    if (race)
        LayRace(draft, rng, par);
    else
        LayClosest(draft, rng);
    Json outline = Json::array();
    for (Vector2 p : draft.outline) outline.push_back(P2(p));
    draft.greens.push_back({{"name", race ? "Lane" : "Approach"}, {"outline", outline}, {"color", Colour(look.green)}});

    const Vector2 cup = draft.route.back();
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (Vector2 p : draft.outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const Vector2 mid = (lo + hi) * 0.5f, size = hi - lo + Vector2{12, 12};
    Json& c = hole.course;
    c["par"] = par;
    c["world"] = look.world;
    c["scenery"] = {{"landscape", look.world}, {"position", P3(mid.x, 0, mid.y)}, {"yRotation", rng.Int(0, 7) * 45}};
    const eng::Vector3 tee = catalog.startLocation[2];
    c["tee"] = P3(0, tee.y, 0);
    c["cup"] = {{"position", P2(cup)}};
    c["greens"] = draft.greens;
    c["walls"] = draft.walls;
    if (!draft.blocks.empty()) c["blocks"] = draft.blocks;
    if (!draft.elements.empty()) c["elements"] = draft.elements;
    c["outOfBounds"] =
        Json::array({{{"name", "Below"}, {"position", P3(mid.x, -2, mid.y)}, {"size", P3(size.x, 1, size.y)}}});
    c["pointerZones"] = draft.pointerZones;

    // The zones are planned on the course as the game reads it.
    const CourseParseResult parsed = ParseCourse(hole.name + ".json", FormatJson(c));
    if (!parsed.ok()) {
        if (error) *error = parsed.error;
        return std::nullopt;
    }
    c["aiZones"] = PlanAiZones(*parsed.course, draft.route);
    return hole;
}

}  // namespace golf::courses
