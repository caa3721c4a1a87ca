/*
 * Measures a parsed course and sums the figures up over many. `Of` walks the route for length and
 * turns, counts elements, obstacle blocks and sloped greens into one map keyed by kind, and builds
 * the fingerprint from rounded positions. `Summarise` turns those maps into a number of holes per
 * kind, which `Scarce` compares with its minimum. The kind strings link these steps, so their
 * spelling must agree wherever they are used.
 */
#include "tools/courses/HoleStats.h"

#include <cmath>
#include <sstream>

#include "game/play/course/CourseParser.h"
#include "tools/courses/HoleLayout.h"

namespace golf::courses {

namespace {

// std::visit needs a match here for every type the settings can hold, so a new element type must
// be named before the code compiles.
struct KindOf {
    const char* operator()(const MovingPlatformData&) const { return "moving platform"; }
    const char* operator()(const ForwardBoosterData&) const { return "direction booster"; }
    const char* operator()(const JumpBoosterData&) const { return "jump pad"; }
    const char* operator()(const BoosterData&) const { return "push pad"; }
    const char* operator()(const TeleporterData&) const { return "teleporter"; }
    const char* operator()(const RotateObjectData&) const { return "spinner"; }
    const char* operator()(const RotateToData&) const { return "facing sign"; }
};
const char* ElementKind(const ElementSettings& s) { return std::visit(KindOf{}, s); }

// Obstacles the generator builds from blocks, by the prefix of their names.
constexpr std::pair<const char*, const char*> kObstacles[] = {
    {"Bumper", "bumper"}, {"Gate", "narrow gap"}, {"Hurdle", "hurdle"}};

// These must match the keys written by `Of`; one spelled differently would be reported as being on
// 0 holes.
constexpr const char* kEveryKind[] = {"moving platform", "direction booster", "jump pad",   "push pad",
                                      "teleporter",      "spinner",           "split route"};

// Whole tenths: 1.24 gives 12 and 1.26 gives 13, so a shift too small to cross a rounding step
// leaves the fingerprint unchanged.
std::string R(float v) {
    std::ostringstream s;
    s << std::lround(v * 10);
    return s.str();
}

std::string Counts(const std::map<std::string, int>& counts) {
    std::string out;
    for (auto& [kind, n] : counts) out += (out.empty() ? "" : ", ") + kind + " " + std::to_string(n);
    return out.empty() ? "-" : out;
}

}  // namespace

HoleStats HoleStats::Of(const CourseData& course) {
    HoleStats s;
    s.name = course.name;
    s.par = course.par;
    const auto& r = course.route;
    // NAN means there is no heading to compare with, at the start and after a teleporter, so
    // neither counts as a turn.
    float lastHeading = NAN;
    for (size_t i = 1; i < r.size(); ++i) {
        const float dx = r[i].x - r[i - 1].x, dz = r[i].z - r[i - 1].z;
        const float d = std::hypot(dx, dz);
        s.heightChange += std::fabs(r[i].y - r[i - 1].y);
        if (d > HoleLayout::kTileSize * 1.1f) {  // a teleporter's jump
            lastHeading = NAN;
            continue;
        }
        s.routeLength += d;
        if (d < 1e-3f) continue;
        const float heading = std::atan2(dx, dz) * eng::kRad2Deg;
        // The remainder brings the difference into -180 to 180. From 180 to -90 it is -270, which
        // becomes 90 and counts as one turn.
        if (!std::isnan(lastHeading) && std::fabs(std::remainder(heading - lastHeading, 360.0f)) > 30) ++s.turns;
        lastHeading = heading;
    }
    for (const ElementData& e : course.elements) ++s.elements[ElementKind(e.settings)];
    for (const SolidData& b : course.solids)
        for (auto [prefix, kind] : kObstacles)
            if (b.name.rfind(prefix, 0) == 0) ++s.elements[kind];
    // Added only when there is one, because `Summarise` counts a hole for each key present, even
    // one with a count of 0.
    if (!course.shortcuts.empty()) s.elements["split route"] = int(course.shortcuts.size());
    for (const GreenData& g : course.greens)
        if (g.slope.x != 0 || g.slope.y != 0) ++s.elements["slope"];
    // Testing with `count` first keeps `[]` from creating an entry on holes without a gap.
    if (s.elements.count("narrow gap")) s.elements["narrow gap"] /= 2;  // two blocks make one gap
    if (course.solution) {
        s.strokes = int(course.solution->strokes.size());
        s.window = course.solution->window;
    }
    std::string f;
    for (const GreenData& g : course.greens) {
        for (auto p : g.outline) f += R(p.x) + "," + R(p.y) + ";";
        f += R(g.height) + "/" + R(g.slope.x) + "/" + R(g.slope.y) + "|";
    }
    for (const SolidData& b : course.solids)
        if (b.box.position.y > -2) f += R(b.box.position.x) + "," + R(b.box.position.z) + "," + R(b.box.size.x) + "|";
    for (const ElementData& e : course.elements)
        f += std::string(ElementKind(e.settings)) + R(e.box.position.x) + "," + R(e.box.position.z) + "|";
    f += R(course.cup.position.x) + "," + R(course.cup.position.y);
    s.fingerprint = f;
    return s;
}

std::optional<HoleStats> HoleStats::Read(const std::filesystem::path& file, std::string& error) {
    CourseParseResult parsed = LoadCourseFile(file);
    if (!parsed.ok()) {
        error = parsed.error;
        return std::nullopt;
    }
    return Of(*parsed.course);
}

std::string HoleStats::ElementText() const { return Counts(elements); }
std::string HoleStats::Summary::ElementText() const { return Counts(holesWith); }

std::vector<std::string> HoleStats::Summary::Scarce() const {
    std::vector<std::string> lines;
    for (const char* kind : kEveryKind) {
        // A kind found on no hole has no entry and counts as 0.
        const auto n = holesWith.find(kind);
        const int holes = n == holesWith.end() ? 0 : n->second;
        if (holes < kLeastHoles)
            lines.push_back(std::string(kind) + " on " + std::to_string(holes) + " map holes, fewer than " +
                            std::to_string(kLeastHoles));
    }
    return lines;
}

HoleStats::Summary HoleStats::Summarise(const std::vector<HoleStats>& holes) {
    Summary sum;
    sum.holes = int(holes.size());
    for (const HoleStats& h : holes) {
        sum.routeAverage += h.routeLength;
        sum.turnsAverage += float(h.turns);
        sum.strokes += h.strokes;
        // One per hole, however many it has: three bumpers add 1.
        for (auto& [kind, n] : h.elements) ++sum.holesWith[kind];
    }
    // Until here the averages hold sums; with no holes they stay 0.
    if (sum.holes > 0) sum.routeAverage /= float(sum.holes), sum.turnsAverage /= float(sum.holes);
    return sum;
}

}  // namespace golf::courses
