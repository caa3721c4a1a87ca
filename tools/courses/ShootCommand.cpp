/*
 * Registers the courses, builds a simulator for the named one, lets its clock run to AT and plays
 * a single shot from the tee. An unknown course shows up through the simulator's ok(). The exit
 * code says whether the shot was played, not whether it was holed.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "game/play/course/CourseRegistry.h"
#include "tools/courses/Commands.h"
#include "tools/courses/ShotSimulator.h"

namespace golf::courses {

// shoot COURSE DX DZ VALUE [AT]: a quick look at one shot, for tuning by hand.
int ShootCommand(const Args& args) {
    if (args.size() < 4) {
        std::fprintf(stderr, "shoot: expected COURSE DX DZ VALUE [AT]\n");
        return 2;
    }
    RegisterCourses(FindContentDir());
    ShotSimulator sim(args[0]);
    if (!sim.ok()) {
        std::fprintf(stderr, "shoot: %s\n", sim.error().c_str());
        return 2;
    }
    // The direction is level, with DX and DZ as x and z; text that is not a number reads as 0.
    const ShotAim aim{{std::strtof(args[1].c_str(), nullptr), 0, std::strtof(args[2].c_str(), nullptr)},
                      std::strtof(args[3].c_str(), nullptr)};
    sim.WaitUntil(args.size() > 4 ? std::strtod(args[4].c_str(), nullptr) : 0);
    const auto start = std::chrono::steady_clock::now();
    // Taken after the wait, so the printed frames and milliseconds cover the shot alone.
    const int frames = sim.frame();
    const ShotResult r = sim.Play(aim);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s at (%.3f, %.3f, %.3f) after %.2f s, %d frames in %.1f ms\n", ToString(r.outcome), r.position.x,
                r.position.y, r.position.z, r.endTime - r.shotTime, sim.frame() - frames, ms);
    return 0;
}

}  // namespace golf::courses
