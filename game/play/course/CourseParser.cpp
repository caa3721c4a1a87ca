/*
 * Turns the text of a course file into CourseData. ParseCourse parses the JSON, then ReadCourse
 * walks it top down: the cup is read before the greens, CheckCup ties it to one of them, and the
 * remaining lists follow. The small readers take one JSON object, check it and return its data or
 * append it to the course being filled. A bad value throws from whatever depth it is found at, and
 * ParseCourse turns that into an error text with no course, so a caller gets a whole course or
 * none.
 */
#include "game/play/course/CourseParser.h"
#include "game/play/course/CourseSolutionFields.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "game/play/course/EffectCatalogue.h"
#include "game/play/course/JsonFields.h"

namespace golf {

namespace {

using eng::Vector2;
using eng::Vector3;
using nlohmann::json;

const std::initializer_list<std::string_view> kWorlds = {"Desert", "Beach", "River", "Space", "Castle"};
// The position in this list is the case number in ReadSettings, so a new type goes at the end with
// a case of its own, or the numbers there must change too. The last entry, RotateTo, is 6 and
// lands in default.
const std::initializer_list<std::string_view> kElementTypes = {
    "MovingPlatform", "ForwardBooster", "JumpBooster", "Booster", "Teleporter", "RotateObject", "RotateTo"};
const std::initializer_list<std::string_view> kTutorials = {"FirstHoleTut", "HoleInOneTut"};

// Sky colours per world, in the order of kWorlds.
const eng::Sky kWorldSkies[] = {
    {"Desert", {0.95f, 0.7f, 0.4f, 1}, {1, 0.9f, 0.7f, 1}},
    {"Beach", {0.3f, 0.65f, 0.95f, 1}, {0.8f, 0.95f, 1, 1}},
    {"River", {0.4f, 0.6f, 0.9f, 1}, {0.8f, 0.9f, 1, 1}},
    {"Space", {0.02f, 0.02f, 0.1f, 1}, {0.2f, 0.1f, 0.35f, 1}},
    {"Castle", {0.35f, 0.35f, 0.55f, 1}, {0.75f, 0.7f, 0.8f, 1}},
};

// Calls read(fields, path) for every element of an array field.
template <class F>
void EachElement(JsonFields& parent, std::string_view key, bool required, F&& read) {
    const json& array = parent.Array(key, required);
    // An empty optional list gives no rounds of the loop; an empty required one is an error,
    // reported under the list's own key.
    if (required && array.empty()) parent.Fail(key, "expected at least one entry");
    for (size_t i = 0; i < array.size(); ++i) {
        std::string path = JsonFields::ElementPath(parent.PathOf(key), i);
        JsonFields fields(array[i], path);
        read(fields, i);
        fields.Finish();
    }
}

BoxShape ReadBox(JsonFields& f) {
    BoxShape box;
    box.position = f.Vec3("position");
    box.rotation = f.Vec3("rotation", {0, 0, 0});
    box.size = f.Size("size");
    return box;
}

Pose ReadPose(JsonFields& f) { return Pose{f.Vec3("position"), f.Vec3("rotation", {0, 0, 0})}; }

std::string NameOr(JsonFields& f, std::string fallback) { return f.String("name", fallback); }

float Cross2(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    // The floor on the divisor covers two equal corners: the dot product is 0 there, t becomes 0
    // and the result is the distance to a. Clamping t makes points past an end measure to that
    // end.
    float t = glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-12f);
    t = std::clamp(t, 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

// Counts the edges crossed by a ray from p towards +x; an odd count means inside. In the square
// from (0,0) to (1,1), p = (0.5, 0.5) crosses just the edge at x = 1, so the answer is true. The
// first half of the test also skips level edges, which keeps b.y - a.y from being 0 in the
// division.
bool Inside(const std::vector<Vector2>& poly, Vector2 p) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 &a = poly[i], &b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// True when no two non-adjacent edges of the outline cross.
bool IsSimple(const std::vector<Vector2>& poly) {
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            // Neighbouring edges share a corner, and the last edge is a neighbour of the first.
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;
            Vector2 a = poly[i], b = poly[(i + 1) % n], c = poly[j], d = poly[(j + 1) % n];
            float d1 = Cross2(b - a, c - a), d2 = Cross2(b - a, d - a);
            float d3 = Cross2(d - c, a - c), d4 = Cross2(d - c, b - c);
            // Two edges cross when each has its ends on opposite sides of the other's line. A
            // product of exactly 0 means an end lies on that line, which does not count as a
            // crossing here.
            if (((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0)
                return false;
        }
    return true;
}

void ReadGreen(JsonFields& f, size_t i, CourseData& course) {
    GreenData g;
    g.name = NameOr(f, "Green_" + std::to_string(i));
    bool hasOutline = f.Has("outline"), hasRect = f.Has("rect");
    if (hasOutline == hasRect) f.Fail("outline", "give either an outline or a rect");
    if (hasRect) {
        JsonFields r = f.Object("rect");
        Vector2 min = r.Vec2("min"), max = r.Vec2("max");
        if (!(max.x > min.x && max.y > min.y)) r.Fail("max", "must lie above min in x and z");
        r.Finish();
        // A rect from (0,0) to (2,3) becomes (0,0), (0,3), (2,3), (2,0). Outlines may be wound
        // either way, since the skirt in CourseMeshes takes its side from the signed area.
        g.outline = {min, {min.x, max.y}, max, {max.x, min.y}};
    } else {
        const json& pts = f.Array("outline", true);
        if (pts.size() < 3) f.Fail("outline", "expected at least 3 points");
        for (size_t k = 0; k < pts.size(); ++k) {
            auto fine = [](const json& v) { return v.is_number() && std::fabs(v.get<double>()) <= 1e7; };
            if (!pts[k].is_array() || pts[k].size() != 2 || !fine(pts[k][0]) || !fine(pts[k][1]))
                throw CourseFormatError(JsonFields::ElementPath(f.PathOf("outline"), k) +
                                        ": expected an array of 2 numbers within range");
            g.outline.push_back({float(pts[k][0].get<double>()), float(pts[k][1].get<double>())});
        }
        if (!IsSimple(g.outline)) f.Fail("outline", "edges cross each other");
        // The sum is twice the signed area, so the limit of 1e-4 stands for an area of half that.
        // This catches points all on one line, which IsSimple lets through because its products
        // are 0 there.
        float area = 0;
        for (size_t k = 0; k < g.outline.size(); ++k)
            area += Cross2(g.outline[k], g.outline[(k + 1) % g.outline.size()]);
        if (std::fabs(area) < 1e-4f) f.Fail("outline", "encloses no area");
    }
    g.height = f.Number("height", 0);
    g.slope = f.Has("slope") ? f.Vec2("slope") : Vector2(0, 0);
    g.thickness = f.Positive("thickness", g.thickness);
    g.color = f.Color("color", g.color);
    course.greens.push_back(std::move(g));
}

void ReadWall(JsonFields& f, size_t i, CourseData& course) {
    Vector2 from = f.Vec2("from"), to = f.Vec2("to");
    float length = glm::length(to - from);
    if (length < 1e-4f) f.Fail("to", "must differ from from");
    float base = f.Number("base", 0), height = f.Positive("height", 0.3f), thickness = f.Positive("thickness", 0.15f);
    SolidData s;
    s.name = NameOr(f, "Wall_" + std::to_string(i));
    Vector2 mid = (from + to) * 0.5f;
    // base is the height of the wall's underside: base 0 and height 0.3 put the centre at 0.15.
    s.box.position = {mid.x, base + height * 0.5f, mid.y};
    // The box's length lies along its own z, so yaw is measured from +z: a wall from (0,0) to
    // (2,0) gets atan2(2, 0), which is 90 degrees.
    s.box.rotation = {0, std::atan2(to.x - from.x, to.y - from.y) * eng::kRad2Deg, 0};
    s.box.size = {thickness, height, length};
    s.color = f.Color("color", {0.55f, 0.35f, 0.2f, 1});
    course.solids.push_back(std::move(s));
}

void ReadRamp(JsonFields& f, size_t i, CourseData& course) {
    Vector3 start = f.Vec3("start"), end = f.Vec3("end");
    Vector3 d = end - start;
    float flat = std::sqrt(d.x * d.x + d.z * d.z);
    // A ramp going straight up would have no direction to take its yaw from.
    if (flat < 1e-4f) f.Fail("end", "must lie apart from start in x or z");
    float width = f.Positive("width"), thickness = f.Positive("thickness", 0.2f);
    SolidData s;
    s.name = NameOr(f, "Ramp_" + std::to_string(i));
    // Pitch about x (positive tips the nose down), then yaw about y: the box's top face runs from start to end.
    s.box.rotation = {std::atan2(-d.y, flat) * eng::kRad2Deg, std::atan2(d.x, d.z) * eng::kRad2Deg, 0};
    // start and end lie on the top face, so the centre goes down by half the thickness along the
    // tilted up axis. From (0,0,0) to (0,3,4) flat is 4, the pitch about -36.9 degrees and the
    // length 5; with thickness 0.2 the centre moves from (0, 1.5, 2) to (0, 1.42, 2.06).
    Vector3 up = eng::Euler(s.box.rotation) * eng::vec3::up;
    s.box.position = (start + end) * 0.5f - up * (thickness * 0.5f);
    s.box.size = {width, thickness, glm::length(d)};
    s.color = f.Color("color", {0.35f, 0.7f, 0.35f, 1});
    course.solids.push_back(std::move(s));
}

void ReadBlock(JsonFields& f, size_t i, CourseData& course) {
    SolidData s;
    s.name = NameOr(f, "Block_" + std::to_string(i));
    s.box = ReadBox(f);
    s.color = f.Color("color", s.color);
    course.solids.push_back(std::move(s));
}

ElementSettings ReadSettings(JsonFields& f, int type) {
    switch (type) {
        case 0: {
            MovingPlatformData p;
            p.Direction = f.Choice("Direction", {"X", "Y", "Z"}, p.Direction);
            p.WaitTime = f.Number("WaitTime", p.WaitTime);
            if (p.WaitTime < 0) f.Fail("WaitTime", "expected a number of seconds, 0 or more");
            p.SpeedX = f.Number("SpeedX", p.SpeedX);
            p.SpeedY = f.Number("SpeedY", p.SpeedY);
            p.SpeedZ = f.Number("SpeedZ", p.SpeedZ);
            p.MaxX = f.Number("MaxX", p.MaxX);
            p.MaxY = f.Number("MaxY", p.MaxY);
            p.MaxZ = f.Number("MaxZ", p.MaxZ);
            p.MinX = f.Number("MinX", p.MinX);
            p.MinY = f.Number("MinY", p.MinY);
            p.MinZ = f.Number("MinZ", p.MinZ);
            const char* limit[] = {"MaxX", "MaxY", "MaxZ"};
            float lo[] = {p.MinX, p.MinY, p.MinZ}, hi[] = {p.MaxX, p.MaxY, p.MaxZ};
            // Direction is 0, 1 or 2 for X, Y or Z, so just the limits on the axis of travel are
            // compared. With Direction Y, MaxY must be above MinY, while the X and Z limits are
            // not compared.
            if (!(hi[p.Direction] > lo[p.Direction])) f.Fail(limit[p.Direction], "must be above the lower limit");
            p.Wait = f.Bool("Wait", p.Wait);
            p.b = f.Bool("b", p.b);
            return p;
        }
        case 1: {
            ForwardBoosterData d;
            d.JumpSpeed = f.Number("JumpSpeed", d.JumpSpeed);
            d.myDirection = f.Choice("myDirection", {"Forward", "Back", "Left", "Right"});
            return d;
        }
        case 2:
            return JumpBoosterData{f.Number("JumpSpeed", 700)};
        case 3:
            return BoosterData{f.Number("boosterPower")};
        case 4: {
            JsonFields out = f.Object("Teleporter_Out");
            TeleporterData t{ReadPose(out)};
            out.Finish();
            return t;
        }
        case 5:
            return RotateObjectData{f.Integer("time", 10)};
        default:
            return RotateToData{};
    }
}

void ReadElement(JsonFields& f, size_t i, CourseData& course) {
    ElementData e;
    int type = f.Choice("type", kElementTypes);
    // The number is the position among all elements, not among those of one type: a Teleporter
    // third in the list is Teleporter_2.
    e.name = NameOr(f, std::string(*(kElementTypes.begin() + type)) + "_" + std::to_string(i));
    e.box = ReadBox(f);
    e.color = f.Color("color", e.color);
    e.settings = ReadSettings(f, type);
    course.elements.push_back(std::move(e));
}

std::vector<EffectData> ReadEffects(JsonFields& f, std::string_view key, const std::vector<EffectData>& fallback) {
    // A missing key takes the fallback, but a list that is given must have an entry, so an empty
    // one is an error and not a way to ask for no effects.
    if (!f.Has(key)) return fallback;
    std::vector<EffectData> out;
    EachElement(f, key, true, [&](JsonFields& e, size_t) {
        EffectData d;
        d.effect = e.String("effect");
        d.color = e.Color("color", d.color);
        d.duration = e.Number("duration", d.duration);
        if (d.duration < 0) e.Fail("duration", "expected a number of seconds, 0 or more");
        out.push_back(std::move(d));
    });
    return out;
}

// Sets cupGreen, the index by which CourseGeometry picks the green to cut and the surface the cup
// hangs from. Greens are tried in file order, and the first that fits wins where they overlap.
void CheckCup(JsonFields& f, CourseData& course) {
    const CupData& cup = course.cup;
    for (size_t i = 0; i < course.greens.size(); ++i) {
        const auto& outline = course.greens[i].outline;
        if (!Inside(outline, cup.position)) continue;
        float clearance = 1e9f;
        for (size_t k = 0; k < outline.size(); ++k)
            clearance =
                std::min(clearance, DistanceToSegment(cup.position, outline[k], outline[(k + 1) % outline.size()]));
        // The 0.05 keeps a strip of green round the hole: a radius of 0.1 needs 0.15 to the
        // nearest edge. A green that is too tight is passed over, because a later one may still
        // fit.
        if (clearance < cup.radius + 0.05f) continue;
        course.cupGreen = i;
        return;
    }
    throw CourseFormatError("cup.position: the cup must lie on a green, more than its radius from the green's edge");
}

CourseData ReadCourse(const json& root, std::string name) {
    CourseData course;
    course.name = std::move(name);
    JsonFields f(root, "");
    course.par = f.Integer("par", 4);
    if (course.par < 1) f.Fail("par", "expected a whole number of at least 1");
    int world = f.Choice("world", kWorlds);
    course.world = std::string(*(kWorlds.begin() + world));
    // A copy of the world's default sky, on which the fields of an optional sky object are laid
    // one by one; those left out keep the default.
    course.sky = kWorldSkies[world];
    if (f.Has("sky")) {
        JsonFields s = f.Object("sky");
        course.sky.material = s.String("material", course.sky.material);
        course.sky.top = s.Color("top", course.sky.top);
        course.sky.horizon = s.Color("horizon", course.sky.horizon);
        s.Finish();
    }
    if (f.Has("scenery")) {
        JsonFields s = f.Object("scenery");
        int landscape = s.Choice("landscape", kWorlds);
        course.scenery = SceneryData{std::string(*(kWorlds.begin() + landscape)), s.Vec3("position", {0, 0, 0}),
                                     s.Number("yRotation", 0)};
        s.Finish();
    }
    course.tee = f.Vec3("tee");
    {
        JsonFields c = f.Object("cup");
        course.cup.position = c.Vec2("position");
        course.cup.radius = c.Positive("radius", course.cup.radius);
        course.cup.depth = c.Positive("depth", course.cup.depth);
        c.Finish();
    }
    EachElement(f, "greens", true, [&](JsonFields& e, size_t i) { ReadGreen(e, i, course); });
    // Needs the cup and the greens, so it runs after both are read. CourseGeometry later uses
    // cupGreen as an index without checking it.
    CheckCup(f, course);
    EachElement(f, "walls", false, [&](JsonFields& e, size_t i) { ReadWall(e, i, course); });
    EachElement(f, "ramps", false, [&](JsonFields& e, size_t i) { ReadRamp(e, i, course); });
    EachElement(f, "blocks", false, [&](JsonFields& e, size_t i) { ReadBlock(e, i, course); });
    EachElement(f, "outOfBounds", false, [&](JsonFields& e, size_t i) {
        course.outOfBounds.push_back(VolumeData{NameOr(e, "OutOfBounds_" + std::to_string(i)), ReadBox(e)});
    });
    EachElement(f, "elements", false, [&](JsonFields& e, size_t i) { ReadElement(e, i, course); });
    EachElement(f, "cameraZones", false, [&](JsonFields& e, size_t i) {
        CameraZoneData z;
        z.name = NameOr(e, "CameraZone_" + std::to_string(i));
        EachElement(e, "colliders", true, [&](JsonFields& c, size_t) { z.colliders.push_back(ReadBox(c)); });
        EachElement(e, "cameras", false, [&](JsonFields& c, size_t) { z.cameras.push_back(ReadPose(c)); });
        z.EnterZoneSpeedMinThreshold = e.Number("EnterZoneSpeedMinThreshold", z.EnterZoneSpeedMinThreshold);
        z.StayZoneSpeedMinThreshold = e.Number("StayZoneSpeedMinThreshold", z.StayZoneSpeedMinThreshold);
        z.MinSpeedTimeThreshold = e.Number("MinSpeedTimeThreshold", z.MinSpeedTimeThreshold);
        course.cameraZones.push_back(std::move(z));
    });
    EachElement(f, "pointerZones", false, [&](JsonFields& e, size_t i) {
        PointerZoneData z;
        z.name = NameOr(e, "PointerZone_" + std::to_string(i));
        z.box = ReadBox(e);
        z.isCup = e.Bool("isCup", false);
        if (e.Has("pointAt")) z.pointAt = e.Vec3("pointAt");
        if (!z.isCup && !z.pointAt) e.Fail("pointAt", "missing (needed unless isCup is true)");
        course.pointerZones.push_back(std::move(z));
    });
    EachElement(f, "aiZones", false, [&](JsonFields& e, size_t i) {
        AiZoneData z;
        z.name = NameOr(e, "AI_Zone_" + std::to_string(i));
        z.box = ReadBox(e);
        EachElement(e, "targets", true, [&](JsonFields& t, size_t) {
            AiTargetData target{t.Vec3("position"), t.Number("HitPower", 1)};
            if (target.HitPower < 0) t.Fail("HitPower", "expected a number, 0 or more");
            z.targets.push_back(target);
        });
        course.aiZones.push_back(std::move(z));
    });
    // The entries are plain strings, not objects, so EachElement does not fit and the paths are
    // built here.
    const json& tutorials = f.Array("tutorials");
    for (size_t i = 0; i < tutorials.size(); ++i) {
        std::string path = JsonFields::ElementPath("tutorials", i);
        const json& t = tutorials[i];
        bool known = false;
        // Reading a string from another JSON type would throw, so the type test comes first; known
        // stays false for such an entry and the error below gives its position.
        if (t.is_string())
            for (auto name : kTutorials) known = known || name == t.get<std::string>();
        if (!known) throw CourseFormatError(path + ": expected \"FirstHoleTut\" or \"HoleInOneTut\"");
        if (std::find(course.tutorials.begin(), course.tutorials.end(), t.get<std::string>()) != course.tutorials.end())
            throw CourseFormatError(path + ": listed twice");
        course.tutorials.push_back(t.get<std::string>());
    }
    course.holeEffects = ReadEffects(f, "holeEffects", DefaultHoleEffects());
    course.eliminationEffects = ReadEffects(f, "eliminationEffects", DefaultEliminationEffects());
    // Runs once the rest of the course is filled in, and before Finish because it reads from the
    // same object.
    ReadRouteAndSolution(f, course);
    f.Finish();
    return course;
}

}  // namespace

CourseParseResult ParseCourse(std::string_view fileName, std::string_view text) {
    CourseParseResult result;
    std::string file(fileName);
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        result.error = file + ": not valid JSON (at byte " + std::to_string(e.byte) + ")";
        return result;
    }
    try {
        // The stem drops the last extension, so River1_1.json gives a course named River1_1. The
        // result's course is assigned when ReadCourse returns, so after an exception it is still
        // empty.
        result.course = ReadCourse(root, std::filesystem::path(file).stem().string());
    } catch (const CourseFormatError& e) {
        result.error = file + ": " + e.what();
    } catch (const std::exception& e) {
        result.error = file + ": " + e.what();
    }
    return result;
}

CourseParseResult LoadCourseFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return CourseParseResult{std::nullopt, path.filename().string() + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return ParseCourse(path.filename().string(), text.str());
}

}  // namespace golf
