#pragma once
// Shots the way a bot takes them on a match hole, for the calibrator and the checks. Every shot starts from a
// fresh hole at moment 0, so its outcome does not depend on the shots before it (moving elements are driven per
// frame) and the checks see what the calibrator saw.
#include <optional>
#include <string>
#include <vector>

#include "game/play/course/CourseData.h"
#include "tools/courses/MatchArea.h"
#include "tools/courses/MatchCatalog.h"
#include "tools/courses/MatchJson.h"
#include "tools/courses/ShotSimulator.h"

namespace golf::courses {

// Registers `course` (a course file's content) as the resource `name`; false (and `error`) when it does not parse.
bool RegisterCourseJson(const std::string& name, const Json& course, std::string* error);

// The hole without its moving elements (spinners, moving platforms) and without its aiming zones: whether a
// spinner is in the way when a bot shoots is luck, so HitPower is what carries the ball when nothing moves, and
// the zones and targets being calibrated must not change what they are calibrated on.
Json StillCourse(const Json& course);
std::string StillName(const std::string& name);

// A bot's shot direction from `from` to `to`: flat, then tilted by the bot's fixed 1 degree about z and x.
eng::Vector3 BotAim(eng::Vector2 from, eng::Vector2 to);

ShotResult ShootFrom(ShotSimulator& sim, const eng::Vector3& from, const eng::Vector3& direction, float value);

// Where a bot in `zone` is taken to shoot from, at ball height; none when no ball can lie there.
std::optional<eng::Vector3> ZoneShotPoint(const MatchArea& area, const AiZoneData& zone);

// A shot at `target` with `value` ends close enough: in the cup, or at rest within 0.8 + 20 % of the distance.
bool LandsAtTarget(const ShotResult& shot, const eng::Vector3& from, const eng::Vector3& target);

// The sample of shots whose rest points must all lie in a zone: a fan from some tee slots and, from every zone,
// the calibrated shot at each target with the given spread of yaw (degrees) and power (fractions).
struct CoverageSampling {
    std::vector<size_t> slots;
    std::vector<float> angles;  // degrees either side of straight ahead (+z)
    std::vector<float> values;
    std::vector<float> yawSpread{0};
    std::vector<float> powerSpread{1};
};

// One line per rest point outside every zone; `sim` plays the real hole.
std::vector<std::string> CheckRests(ShotSimulator& sim, const CourseData& course, const MatchCatalog& catalog,
                                    const CoverageSampling& sampling, int* shots = nullptr);
// One line per calibrated bot shot (no spread) that misses its target; `still` plays the still hole.
std::vector<std::string> CheckLandings(ShotSimulator& still, const CourseData& course, int* shots = nullptr);

// A bot without aim or power error plays a race hole from the middle tee slot: from wherever the ball lies, a
// target of the zone holding it (the next one at each stroke, as a bot picks at random) with its HitPower, and a
// bot's pause between shots. The fault when it has not holed out within the hole's time limit (par x 15 s).
std::optional<std::string> CheckRaceRound(ShotSimulator& sim, const CourseData& course, const MatchCatalog& catalog,
                                          int* shots = nullptr);

}  // namespace golf::courses
