#pragma once
// Sets the bots' HitPower on a match hole by simulation: for every target of every zone, the least shot value, from
// the 0.1 a bot never shoots below (a scan in eighths of the range, then five halvings, on the real physics), whose
// shot from the zone's shot point carries the ball as far as the target along the aim, or into the cup. A target
// that a full shot cannot reach, or whose calibrated shot does not end near it (a block or a pad in the way), is
// pulled a fifth of the way towards the zone and tried again, four times at most; failing that, it becomes the rest
// point of a shot along its aim or turned from it. On a closest hole a target on the cup is first turned, a degree at
// a time up to 12 either way, until its calibrated shot holes out (rolls bend). Then the hole's coverage is sampled
// (MatchShots).
#include <filesystem>
#include <string>
#include <vector>

#include "tools/courses/MatchCatalog.h"
#include "tools/courses/MatchJson.h"
#include "tools/courses/MatchShots.h"

namespace golf::courses {

struct CalibrationResult {
    std::vector<std::string> errors;  // empty when every target is calibrated and every sampled rest is covered
    int shots = 0;
};

// `course` is the hole's file content, whose "aiZones" are rewritten in place; the hole is registered anew under
// `name` with the result.
CalibrationResult CalibrateMatchHole(const std::string& name, Json& course, const MatchCatalog& catalog);

// The sampling the calibrator checks with: every slot, a wide fan, and each bot shot with a spread.
const CoverageSampling& CalibrationSampling();

}  // namespace golf::courses
