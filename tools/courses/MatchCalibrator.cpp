#include "tools/courses/MatchCalibrator.h"

#include <algorithm>
#include <memory>

#include "game/play/course/CourseParser.h"
#include "tools/courses/MatchArea.h"
#include "tools/courses/MatchShots.h"
#include "tools/courses/ShotSimulator.h"

namespace golf::courses {
namespace {

constexpr int kScanSteps = 8;
constexpr float kMinHitPower = 0.1f;  // a bot clamps its power fraction to at least this
constexpr int kHalvings = 5;
constexpr int kAttempts = 5;
constexpr float kObservedValues[] = {0.5f, 0.35f, 0.7f, 0.25f};
constexpr float kObservedTurns[] = {0, 30, -30, 60, -60, 180};
constexpr int kCupTurns = 12;  // degrees either way that an aim at the cup may be turned

// The shot as far as `target` along the aim: in the cup, out of bounds (over the far edge) or past it counts.
bool Reaches(const ShotResult& r, const eng::Vector3& from, const eng::Vector3& aim, const eng::Vector3& target) {
    if (r.outcome != ShotOutcome::Rested) return true;
    const eng::Vector2 d = glm::normalize(eng::Vector2{aim.x, aim.z});
    const eng::Vector2 carry{r.position.x - from.x, r.position.z - from.z};
    return glm::dot(carry, d) >= glm::length(eng::Vector2{target.x - from.x, target.z - from.z}) - 0.05f;
}

// As the file will hold it, so the shots aimed at it here are the shots aimed at it later.
eng::Vector3 Rounded(const eng::Vector3& p) { return {float(Round3(p.x)), float(Round3(p.y)), float(Round3(p.z))}; }

eng::Vector2 Flat(const eng::Vector3& v) { return {v.x, v.z}; }

// The least value, rounded as the file holds it, of a coarse scan whose shot from `from` at `target` reaches it,
// then halvings below it: a full shot may bounce back off a far wall, so reaching is not monotonic over the whole
// range. A bot never shoots below kMinHitPower, so a target that a weaker shot reaches gets that power. 0 when even
// a full shot falls short.
float LeastReachingValue(ShotSimulator& still, const eng::Vector3& from, const eng::Vector3& target, int& shots) {
    const eng::Vector3 aim = BotAim(Flat(from), Flat(target));
    auto reaches = [&](float value) {
        ++shots;
        return Reaches(ShootFrom(still, from, aim, value), from, aim, target);
    };
    float lo = kMinHitPower, hi = 0;
    for (int step = 0; step <= kScanSteps && hi == 0; ++step) {
        const float value = kMinHitPower + (1 - kMinHitPower) * float(step) / kScanSteps;
        (reaches(value) ? hi : lo) = value;
    }
    if (hi == 0) return 0;
    for (int i = 0; i < kHalvings && hi > kMinHitPower; ++i) {
        const float mid = (lo + hi) / 2;
        (reaches(mid) ? hi : lo) = mid;
    }
    return float(Round3(hi));
}

// A roll bends on its way, and a pad beside the line bends it more, so a shot aimed straight at the cup can pass it
// by. For a target on the cup the aim is turned a degree at a time, either way, until the calibrated shot holes out;
// the target moves onto that aim at the cup's distance. False (the target unchanged) when no turn holes out.
bool AimIntoCup(ShotSimulator& still, const MatchArea& area, const eng::Vector3& from, AiTargetData& target,
                int& shots) {
    const eng::Vector3 cup = target.position;
    for (int k = 0; k <= kCupTurns; ++k)
        for (int sign : {1, -1}) {
            if (k == 0 && sign < 0) continue;
            const eng::Vector3 turned = from + eng::Rotate(eng::Euler(0, float(k * sign), 0), cup - from);
            const eng::Vector3 point = Rounded({turned.x, area.HeightAt(Flat(turned)), turned.z});
            const float value = LeastReachingValue(still, from, point, shots);
            if (value == 0) continue;
            ++shots;
            if (ShootFrom(still, from, BotAim(Flat(from), Flat(point)), value).outcome != ShotOutcome::Holed) continue;
            target.position = point;
            target.HitPower = value;
            return true;
        }
    return false;
}

// Sets the target's HitPower, moving the target where needed; false when no shot ends near it. `intoCup` is the
// cup when a target on it is to be aimed into it (AimIntoCup), else null.
bool CalibrateTarget(ShotSimulator& still, const MatchArea& area, const eng::Vector3& from, const eng::Vector3* intoCup,
                     AiTargetData& target, int& shots) {
    const eng::Vector3 planned = target.position;
    bool done = intoCup && glm::length(Flat(target.position) - Flat(*intoCup)) < 1e-3f &&
                AimIntoCup(still, area, from, target, shots);
    for (int attempt = 0; attempt < kAttempts && !done; ++attempt) {
        if (attempt) {
            const float y = target.position.y;
            target.position = Rounded(from + (target.position - from) * 0.8f);
            target.position.y = y;
        }
        const float value = LeastReachingValue(still, from, target.position, shots);
        if (value == 0) continue;
        target.HitPower = value;
        ++shots;
        done = LandsAtTarget(ShootFrom(still, from, BotAim(Flat(from), Flat(target.position)), value), from,
                             target.position);
    }
    // Nothing reaches the planned point (a pad or a block bends every roll): the target becomes where a
    // shot along the original aim, or turned from it, comes to rest, which that shot reaches by
    // construction.
    for (float turn : kObservedTurns)
        for (float value : kObservedValues) {
            if (done) break;
            const eng::Vector3 aim =
                eng::Rotate(eng::Euler(0, turn, 0), BotAim({from.x, from.z}, {planned.x, planned.z}));
            ++shots;
            const ShotResult r = ShootFrom(still, from, aim, value);
            if (r.outcome != ShotOutcome::Rested || glm::length(r.position - from) < 0.5f) continue;
            target.position = Rounded({r.position.x, area.HeightAt({r.position.x, r.position.z}), r.position.z});
            target.HitPower = value;
            ++shots;
            const eng::Vector3 again = BotAim({from.x, from.z}, {target.position.x, target.position.z});
            done = LandsAtTarget(ShootFrom(still, from, again, value), from, target.position);
        }
    return done;
}

}  // namespace

const CoverageSampling& CalibrationSampling() {
    static const CoverageSampling sampling{
        {0, 1, 2, 3, 4, 5}, {-60, -30, 0, 30, 60}, {0.3f, 0.65f, 1.0f}, {-6, 0, 6}, {0.7f, 1, 1.3f}};
    return sampling;
}

CalibrationResult CalibrateMatchHole(const std::string& name, Json& course, const MatchCatalog& catalog) {
    CalibrationResult result;
    std::string error;
    CourseParseResult parsed = ParseCourse(name + ".json", FormatJson(course));
    if (!parsed.ok() || !RegisterCourseJson(StillName(name), StillCourse(course), &error)) {
        result.errors.push_back(parsed.ok() ? error : parsed.error);
        return result;
    }
    auto still = std::make_unique<ShotSimulator>(StillName(name));
    if (!still->ok()) {
        result.errors.push_back(name + ": " + still->error());
        return result;
    }
    CourseData& data = *parsed.course;
    const MatchArea area(data);
    // In closest-to-the-pin the one shot is the score, so its aim at the cup is worth the search; a race bot plays
    // on from where it stops, and the race holes' rounds are checked with plain aims.
    const eng::Vector3 cup{data.cup.position.x, 0, data.cup.position.y};
    const bool closest =
        std::find(catalog.closestLevels.begin(), catalog.closestLevels.end(), name) != catalog.closestLevels.end();
    for (size_t z = 0; z < data.aiZones.size(); ++z) {
        AiZoneData& zone = data.aiZones[z];
        const auto from = ZoneShotPoint(area, zone);
        if (!from) {
            result.errors.push_back(name + ": no ball can lie in " + zone.name);
            continue;
        }
        for (size_t t = 0; t < zone.targets.size(); ++t) {
            AiTargetData& target = zone.targets[t];
            const bool done = CalibrateTarget(*still, area, *from, closest ? &cup : nullptr, target, result.shots);
            if (!done)
                result.errors.push_back(name + ": no shot from " + zone.name + " reaches its target " +
                                        std::to_string(t));
            Json& out = course["aiZones"][z]["targets"][t];
            out["position"] = {Round3(target.position.x), Round3(target.position.y), Round3(target.position.z)};
            out["HitPower"] = Round3(target.HitPower);
        }
    }
    // The rests are sampled on the hole as it will be written, calibrated targets and all.
    still.reset();  // one simulator at a time
    if (!RegisterCourseJson(name, course, &error)) {
        result.errors.push_back(error);
        return result;
    }
    ShotSimulator sim(name);
    if (!sim.ok()) {
        result.errors.push_back(name + ": " + sim.error());
        return result;
    }
    std::vector<std::string> uncovered = CheckRests(sim, data, catalog, CalibrationSampling(), &result.shots);
    result.errors.insert(result.errors.end(), uncovered.begin(), uncovered.end());
    return result;
}

}  // namespace golf::courses
