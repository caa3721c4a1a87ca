#pragma once
// The checks of one match hole, for `golf-courses verify`: the course file reads as a course; the six tee slots
// lie on a green and in one zone; the bots' fallback point lies in a zone; every zone has a target and every
// HitPower lies in [0.1, 1]; the bot's calibrated shot from each zone ends at its target; a sample of shots from
// the tee comes to rest inside zones; a bot without error holes out a race hole in its time limit; a closest
// hole's cup is not dropped by the calibrated shot from every slot.
// Everything runs the real physics headless; the hole must be registered (RegisterCourses) first.
#include <filesystem>
#include <string>
#include <vector>

#include "game/play/course/CourseData.h"
#include "tools/courses/MatchCatalog.h"

namespace golf::courses {

struct MatchHoleCheck {
    std::vector<std::string> errors;
    int shots = 0;
};

// The checks that need no physics: slots on the green and in one zone, the fallback point in a zone, targets in
// every zone and HitPower in [0.1, 1]. One line per fault.
std::vector<std::string> CheckMatchHoleData(const CourseData& course, const MatchCatalog& catalog);

MatchHoleCheck VerifyMatchHole(const std::filesystem::path& contentDir, const std::string& name,
                               const MatchCatalog& catalog);

// Every hole of the catalogue, and the catalogue itself; one line per fault.
MatchHoleCheck VerifyMatchHoles(const std::filesystem::path& contentDir);

}  // namespace golf::courses
