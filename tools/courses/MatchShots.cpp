/*
 * Plays shots on a simulator owned by the caller and turns the outcomes into error lines. The rest
 * and landing checks send each shot through ShootFrom, which resets the hole first, while the race
 * round resets once and lets time run on from stroke to stroke. Zones and targets always come from
 * the CourseData argument, not from the simulator, which is why a still hole without zones can be
 * checked against the real hole's targets.
 */
#include "tools/courses/MatchShots.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "game/play/ball/BallBehaviour.h"
#include "game/play/course/CourseParser.h"
#include "game/play/course/CourseRegistry.h"
#include "tools/courses/MatchZones.h"

namespace golf::courses {
namespace {

std::string Point(const eng::Vector3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

bool InAnyZone(const CourseData& course, const eng::Vector3& p) {
    for (const AiZoneData& zone : course.aiZones)
        if (ZoneContains(zone, p)) return true;
    return false;
}

}  // namespace

// The JSON is written out and parsed back, so a course built in memory passes through the same
// parser as a course text. On failure nothing is registered; `error` may be null.
bool RegisterCourseJson(const std::string& name, const Json& course, std::string* error) {
    CourseParseResult parsed = ParseCourse(name + ".json", FormatJson(course));
    if (!parsed.ok()) {
        if (error) *error = parsed.error;
        return false;
    }
    RegisterCourse(std::make_shared<const CourseData>(std::move(*parsed.course)));
    return true;
}

// Works on a copy, so the caller's course keeps its zones and moving elements. The remaining
// elements keep their order, and one without a "type" is kept because it reads as an empty string.
Json StillCourse(const Json& course) {
    Json still = course;
    still.erase("aiZones");
    if (still.contains("elements")) {
        Json kept = Json::array();
        for (const Json& e : still["elements"])
            if (e.value("type", "") != "RotateObject" && e.value("type", "") != "MovingPlatform") kept.push_back(e);
        still["elements"] = kept;
    }
    return still;
}

// The suffix gives the still hole a name of its own, so that registering it does not take the real
// hole's name.
std::string StillName(const std::string& name) { return name + "_Still"; }

// The y of both 2D points is the world z. `from` and `to` must differ, as normalizing a zero
// vector gives no usable direction.
eng::Vector3 BotAim(eng::Vector2 from, eng::Vector2 to) {
    const eng::Vector2 d = glm::normalize(to - from);
    return eng::Rotate(eng::Euler(1, 0, 1), {d.x, 0, d.y});
}

ShotResult ShootFrom(ShotSimulator& sim, const eng::Vector3& from, const eng::Vector3& direction, float value) {
    sim.Reset();
    sim.PlaceBall(from);
    return sim.Play({direction, value});
}

// The y of the 2D shot point is the world z; the height is the surface there plus half of
// kNormalScale.
std::optional<eng::Vector3> ZoneShotPoint(const MatchArea& area, const AiZoneData& zone) {
    const auto p = area.ShotPoint(ZoneCell(zone));
    if (!p) return std::nullopt;
    return eng::Vector3{p->x, area.HeightAt(*p) + BallBehaviour::kNormalScale / 2, p->y};
}

// Distances are measured flat, ignoring height. For a target 5 away the ball may rest up to 0.8 +
// 0.2 * 5 = 1.8 from it. A holed ball passes even when the target is not the cup, and any outcome
// other than holed or rested fails.
bool LandsAtTarget(const ShotResult& shot, const eng::Vector3& from, const eng::Vector3& target) {
    if (shot.outcome == ShotOutcome::Holed) return true;
    if (shot.outcome != ShotOutcome::Rested) return false;
    const auto flat = [](const eng::Vector3& v) { return eng::Vector2{v.x, v.z}; };
    const float distance = glm::length(flat(target) - flat(from));
    return glm::length(flat(shot.position) - flat(target)) <= 0.8f + 0.2f * distance;
}

std::vector<std::string> CheckRests(ShotSimulator& sim, const CourseData& course, const MatchCatalog& catalog,
                                    const CoverageSampling& sampling, int* shots) {
    std::vector<std::string> errors;
    int count = 0;
    // Every shot is counted, but only one that came to rest is judged; other outcomes add no error
    // here.
    auto rest = [&](const std::string& what, const ShotResult& r) {
        ++count;
        if (r.outcome == ShotOutcome::Rested && !InAnyZone(course, r.position))
            errors.push_back(course.name + ": " + what + " comes to rest outside every zone at " + Point(r.position));
    };
    for (size_t slot : sampling.slots) {
        const eng::Vector3 from = catalog.startLocation.at(slot);
        for (float angle : sampling.angles)
            for (float value : sampling.values) {
                // Angle 0 gives (0, 0, 1), straight along +z, and 90 gives (1, 0, 0). These tee
                // shots are flat, without the bot's tilt.
                const float a = glm::radians(angle);
                char what[96];
                std::snprintf(what, sizeof what, "a shot from slot %zu at %g deg, %g", slot, angle, value);
                rest(what, ShootFrom(sim, from, {std::sin(a), 0, std::cos(a)}, value));
            }
    }
    const MatchArea area(course);
    for (const AiZoneData& zone : course.aiZones) {
        const auto from = ZoneShotPoint(area, zone);
        // A zone with no shot point is skipped silently here; CheckLandings is the one that
        // reports it.
        if (!from) continue;
        for (const AiTargetData& target : zone.targets) {
            // The yaw turns the already tilted aim about the vertical axis, and the power factor
            // scales HitPower. If either spread list is empty, no shot is played from the zones at
            // all.
            const eng::Vector3 aim = BotAim({from->x, from->z}, {target.position.x, target.position.z});
            for (float yaw : sampling.yawSpread)
                for (float power : sampling.powerSpread)
                    rest("the bot's shot from " + zone.name,
                         ShootFrom(sim, *from, eng::Rotate(eng::Euler(0, yaw, 0), aim), target.HitPower * power));
        }
    }
    // Added to the caller's total rather than assigned, so one counter can run through several
    // checks.
    if (shots) *shots += count;
    return errors;
}

std::vector<std::string> CheckLandings(ShotSimulator& still, const CourseData& course, int* shots) {
    std::vector<std::string> errors;
    const MatchArea area(course);
    for (const AiZoneData& zone : course.aiZones) {
        const auto from = ZoneShotPoint(area, zone);
        if (!from) {
            errors.push_back(course.name + ": no ball can lie in " + zone.name);
            continue;
        }
        for (const AiTargetData& target : zone.targets) {
            if (shots) ++*shots;
            const ShotResult r = ShootFrom(
                still, *from, BotAim({from->x, from->z}, {target.position.x, target.position.z}), target.HitPower);
            if (!LandsAtTarget(r, *from, target.position))
                errors.push_back(course.name + ": the shot from " + zone.name + " at its target " +
                                 Point(target.position) + " with HitPower " + std::to_string(target.HitPower) +
                                 " ends " + ToString(r.outcome) + " at " + Point(r.position));
        }
    }
    return errors;
}

// The limit is tested only before a stroke: for par 4 it is 60 s, and a stroke begun before then
// still counts if it drops later. The pauses use up the same time.
std::optional<std::string> CheckRaceRound(ShotSimulator& sim, const CourseData& course, const MatchCatalog& catalog,
                                          int* shots) {
    constexpr double kSecondsPerPar = 15;
    constexpr double kBotPause = 2.0;  // a bot's stop rule and aiming take 2.5 to 4.4 s; the ball's rule waits 2
    const double limit = course.par * kSecondsPerPar;
    sim.Reset();
    eng::Vector3 ball = catalog.startLocation[2];
    sim.PlaceBall(ball);
    const AiZoneData* zone = nullptr;  // the latest zone entered, as the bot keeps it
    for (int strokes = 0; sim.time() < limit; ++strokes) {
        // The loop does not stop at a match, so where zones overlap the last one in course order
        // wins. A ball outside every zone keeps the zone of an earlier stroke.
        for (const AiZoneData& z : course.aiZones)
            if (ZoneContains(z, ball)) zone = &z;
        if (!zone || zone->targets.empty()) break;
        // The stroke number runs over the whole round, not per zone: a zone with two targets first
        // entered at stroke 3 starts with target 1.
        const AiTargetData& target = zone->targets[size_t(strokes) % zone->targets.size()];
        // Waiting before the shot moves the simulated time on, so moving elements are met at a
        // later phase than at the previous stroke.
        sim.WaitUntil(sim.time() + kBotPause);
        if (shots) ++*shots;
        const ShotResult r =
            sim.Play({BotAim({ball.x, ball.z}, {target.position.x, target.position.z}), target.HitPower});
        if (r.outcome == ShotOutcome::Holed) return std::nullopt;
        // Whatever the outcome, short of holing out, the next stroke starts from the reported
        // position.
        ball = r.position;
        sim.PlaceBall(ball);
    }
    // Reached when time runs out and also when the ball has no zone, or one without targets, to
    // play from.
    return course.name + ": a bot playing the targets does not hole out within " + std::to_string(int(limit)) + " s";
}

}  // namespace golf::courses
