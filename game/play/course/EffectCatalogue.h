#pragma once
// The cup effects (indexed by hole-effect number) and elimination effects (by elimination-effect number) a course
// gets when its file lists none of its own.
#include <vector>

#include "game/play/course/CourseData.h"

namespace golf {

const std::vector<EffectData>& DefaultHoleEffects();
const std::vector<EffectData>& DefaultEliminationEffects();

}  // namespace golf
