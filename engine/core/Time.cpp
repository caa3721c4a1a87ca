/*
 * Holds the starting values of the shared clock and restores them on Reset, except
 * targetFrameRate, which keeps whatever was last set.
 */
#include "engine/core/Time.h"

namespace eng {

double Time::time = 0;
double Time::unscaledTime = 0;
double Time::fixedTime = 0;
float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
float Time::timeScale = 1;
int64_t Time::frameCount = 0;
bool Time::inFixedTimeStep = false;
int Time::targetFrameRate = 60;

void Time::Reset() {
    time = unscaledTime = fixedTime = 0;
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    frameCount = 0;
    inFixedTimeStep = false;
}

}  // namespace eng
