/*
 * Defines the three static handlers, which start empty, so early reports are dropped.
 */
#include "game/play/ball/BallReports.h"

namespace golf {

std::function<void(float)> BallReports::raceUpdateScore;
std::function<void(float, bool)> BallReports::closestUpdateScore;
std::function<void(BoostersInfo::BoosterType)> BallReports::boosterWasUsed;

}  // namespace golf
