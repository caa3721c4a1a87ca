#pragma once
// A golfer's score as a bot reports it, "{0}" text; text that is not a number scores as far as can be, so the
// report still counts and the hole still ends.
#include <string>

namespace golf {

float ParseReportedScore(const std::string& score);

}  // namespace golf
