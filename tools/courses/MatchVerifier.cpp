/*
 * Checks match holes and gathers the faults as text lines along with the number of shots played.
 * Each hole is loaded from its file, has its zones and tee slots checked without any shot, and is
 * then played, first as a still copy for the landings and then as the real hole for the rest
 * points. A closest hole ends with a spread check and any other with a race round. Faults in the
 * data do not stop the later steps; a hole that cannot be loaded, registered or simulated does.
 */
#include "tools/courses/MatchVerifier.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "game/play/course/CourseParser.h"
#include "game/play/course/CourseRegistry.h"
#include "tools/courses/MatchArea.h"
#include "tools/courses/MatchShots.h"
#include "tools/courses/MatchZones.h"
#include "tools/courses/ShotSimulator.h"

namespace golf::courses {
namespace {

// Fewer tee shots than the calibrator takes: verify runs in CI and must stay quick.
// The bots' own shots are left to the landing check and the race round.
const CoverageSampling kVerifySampling{{0, 3, 5}, {-45, 0, 45}, {0.5f, 1.0f}, {}, {}};

}  // namespace

// Needs no simulator, as it looks only at the parsed course and the catalogue. All faults are
// collected instead of stopping at the first.
std::vector<std::string> CheckMatchHoleData(const CourseData& course, const MatchCatalog& catalog) {
    std::vector<std::string> errors;
    const MatchArea area(course);
    const std::string& name = course.name;
    // Holds zone addresses within `course`, so slots sharing a zone leave one entry. A slot in no
    // zone adds nothing and is reported only once, by the loop below.
    std::set<const AiZoneData*> teeZones;
    for (size_t i = 0; i < catalog.startLocation.size(); ++i) {
        const eng::Vector3 slot = catalog.startLocation[i];
        if (!area.Playable({slot.x, slot.z}, 0.15f))
            errors.push_back(name + ": tee slot " + std::to_string(i) + " is not on the green");
        // With overlapping zones the first one in course order is taken as the slot's zone.
        const auto zone = std::find_if(course.aiZones.begin(), course.aiZones.end(),
                                       [&](const AiZoneData& z) { return ZoneContains(z, slot); });
        if (zone == course.aiZones.end())
            errors.push_back(name + ": tee slot " + std::to_string(i) + " lies in no zone");
        else
            teeZones.insert(&*zone);
    }
    if (teeZones.size() > 1) errors.push_back(name + ": the tee slots lie in more than one zone");
    if (std::none_of(course.aiZones.begin(), course.aiZones.end(),
                     [](const AiZoneData& z) { return ZoneContains(z, BotFallbackPoint()); }))
        errors.push_back(name + ": the bots' fallback point (0.5, 0.5225, 0.5) lies in no zone");
    for (const AiZoneData& zone : course.aiZones) {
        if (zone.targets.empty()) errors.push_back(name + ": " + zone.name + " has no target");
        // The range test is negated as a whole so that a NaN HitPower, which fails both
        // comparisons, is reported too. Exactly 0.1 and exactly 1 pass.
        for (const AiTargetData& t : zone.targets)
            // A bot clamps a power fraction below 0.1 up to 0.1: such a value would not be the shot calibrated.
            if (!(t.HitPower >= 0.1f && t.HitPower <= 1))
                errors.push_back(name + ": a target of " + zone.name + " has HitPower " + std::to_string(t.HitPower) +
                                 ", outside [0.1, 1]");
    }
    return errors;
}

namespace {

// From every slot, the calibrated shot of the tee zone at its first target: not all of them may drop.
void CheckClosestSpread(ShotSimulator& sim, const CourseData& course, const MatchCatalog& catalog,
                        MatchHoleCheck& check) {
    // The zone is chosen by slot 0 alone and its first target serves every slot. When none is
    // found, CheckMatchHoleData has already reported either slot 0 lying in no zone or the zone
    // having no target.
    const auto zone = std::find_if(course.aiZones.begin(), course.aiZones.end(), [&](const AiZoneData& z) {
        return ZoneContains(z, catalog.startLocation[0]) && !z.targets.empty();
    });
    if (zone == course.aiZones.end()) return;  // reported by CheckZones
    const AiTargetData& target = zone->targets[0];
    int holed = 0;
    // The direction is worked out anew for each slot, while HitPower stays the one calibrated for
    // the zone, so the slots differ in both angle and distance to the target.
    for (const eng::Vector3& slot : catalog.startLocation) {
        ++check.shots;
        const ShotResult r =
            ShootFrom(sim, slot, BotAim({slot.x, slot.z}, {target.position.x, target.position.z}), target.HitPower);
        holed += r.outcome == ShotOutcome::Holed;
    }
    // A single slot that misses is enough to pass: with six slots, five drops give no error and
    // six give one.
    if (holed == int(catalog.startLocation.size()))
        check.errors.push_back(course.name + ": the plain shot at the cup drops from every tee slot");
}

}  // namespace

MatchHoleCheck VerifyMatchHole(const std::filesystem::path& contentDir, const std::string& name,
                               const MatchCatalog& catalog) {
    MatchHoleCheck check;
    CourseParseResult parsed = LoadCourseFile(MatchHoleFile(contentDir, name));
    if (!parsed.ok()) {
        check.errors.push_back(parsed.error);
        return check;
    }
    const CourseData& course = *parsed.course;
    // This assigns rather than appends, so it has to come before the steps that add to the list.
    check.errors = CheckMatchHoleData(course, catalog);
    // The file is read a second time as raw JSON because StillCourse edits JSON, not parsed
    // CourseData. The last argument makes a syntax error yield a discarded value instead of an
    // exception.
    std::ifstream in(MatchHoleFile(contentDir, name));
    const Json json = Json::parse(in, nullptr, false);
    std::string error;
    const std::string stillName = StillName(name);
    // Only the still hole is registered here; the real one is opened further down by its name
    // alone, so the simulator must be able to find it.
    if (!RegisterCourseJson(stillName, StillCourse(json), &error)) {
        check.errors.push_back(error);
        return check;
    }
    // One simulator at a time: the still hole first, then the real one.
    auto append = [&](const std::vector<std::string>& more) {
        check.errors.insert(check.errors.end(), more.begin(), more.end());
    };
    {
        // The enclosing block destroys this simulator before the real hole's one is built;
        // widening its scope would have both alive together.
        ShotSimulator still(stillName);
        if (!still.ok()) {
            check.errors.push_back(name + ": " + still.error());
            return check;
        }
        append(CheckLandings(still, course, &check.shots));
    }
    ShotSimulator sim(name);
    if (!sim.ok()) {
        check.errors.push_back(name + ": " + sim.error());
        return check;
    }
    // With kVerifySampling this plays 3 slots x 3 angles x 2 values = 18 tee shots. Its empty yaw
    // and power lists leave out the shots from the zones.
    append(CheckRests(sim, course, catalog, kVerifySampling, &check.shots));
    // The kind of hole is decided by the catalogue: a name listed in closestLevels gets the spread
    // check, and every other name is played as a race.
    if (std::find(catalog.closestLevels.begin(), catalog.closestLevels.end(), name) != catalog.closestLevels.end())
        CheckClosestSpread(sim, course, catalog, check);
    else if (auto fault = CheckRaceRound(sim, course, catalog, &check.shots))
        check.errors.push_back(*fault);
    return check;
}

// A faulty hole does not keep the remaining ones from being checked, and its shots still count. If
// the catalogue does not load, its error is the only one returned.
MatchHoleCheck VerifyMatchHoles(const std::filesystem::path& contentDir) {
    MatchHoleCheck all;
    std::string error;
    const auto catalog = LoadMatchCatalog(contentDir, &error);
    if (!catalog) {
        all.errors.push_back(error);
        return all;
    }
    for (const std::string& name : catalog->AllLevels()) {
        MatchHoleCheck one = VerifyMatchHole(contentDir, name, *catalog);
        all.errors.insert(all.errors.end(), one.errors.begin(), one.errors.end());
        all.shots += one.shots;
    }
    return all;
}

}  // namespace golf::courses
