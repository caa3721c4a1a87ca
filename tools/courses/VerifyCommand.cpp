#include <chrono>
#include <cstdio>
#include <map>

#include "engine/core/Log.h"
#include "game/play/course/CourseParser.h"
#include "game/play/course/CourseRegistry.h"
#include "tools/courses/CommandOptions.h"
#include "tools/courses/HoleMaker.h"
#include "tools/courses/HoleStats.h"
#include "tools/courses/ParallelRun.h"

namespace golf::courses {

namespace {

// What a map hole's file must say for its catalogue entry, beside being a valid course.
std::string CheckAgainstCatalogue(const LevelEntry& level, const CourseData& c, const LevelCatalogue& catalogue) {
    if (c.par != level.par) return "par " + std::to_string(c.par) + ", the catalogue says " + std::to_string(level.par);
    if (c.world != level.world) return "world " + c.world + ", the catalogue says " + level.world;
    if (!c.solution) return "no recorded solution";
    const int strokes = int(c.solution->strokes.size());
    if (level.oneShot && (strokes != 1 || c.solution->window < 5))
        return "a one-shot hole needs one stroke with a window of at least 5 of 25";
    if (!level.oneShot && strokes > level.par - 1)
        return std::to_string(strokes) + " strokes do not earn three stars on par " + std::to_string(level.par);
    int firstOneShot = 0;
    for (const LevelEntry& e : catalogue.levels())
        if (e.oneShot && !firstOneShot) firstOneShot = e.number;
    auto has = [&](const char* t) { return std::find(c.tutorials.begin(), c.tutorials.end(), t) != c.tutorials.end(); };
    if (has("FirstHoleTut") != (level.number == 1)) return "FirstHoleTut belongs on the first hole only";
    if (has("HoleInOneTut") != (level.number == firstOneShot))
        return "HoleInOneTut belongs on the first one-shot hole only";
    return {};
}

}  // namespace

int VerifyCommand(const Args& args) {
    CommandOptions o;
    if (!o.Parse("verify", args)) return 2;
    eng::Log::SetEcho(false);
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> failures;
    // Every course file, map hole or not, against the format.
    const CourseRegistration registered = RegisterCourses(o.content);
    for (const std::string& e : registered.errors) failures.push_back(e);
    const std::vector<LevelEntry> levels = o.Levels();
    std::map<std::string, std::string> layouts;  // fingerprint -> hole
    std::vector<const LevelEntry*> replays;
    for (const LevelEntry& level : levels) {
        CourseParseResult parsed = LoadCourseFile(o.CourseFile(level.name));
        if (!parsed.ok()) {
            // A malformed file was reported when the folder was registered; a missing one was not.
            if (!std::filesystem::exists(o.CourseFile(level.name))) failures.push_back(level.name + ": no course file");
            continue;
        }
        if (std::string why = CheckAgainstCatalogue(level, *parsed.course, *o.catalogue); !why.empty()) {
            failures.push_back(level.name + ": " + why);
            continue;
        }
        const std::string fingerprint = HoleStats::Of(*parsed.course).fingerprint;
        if (auto [it, fresh] = layouts.emplace(fingerprint, level.name); !fresh)
            failures.push_back(level.name + ": the same layout as " + it->second);
        replays.push_back(&level);
    }
    const std::vector<std::string> results = RunParallel(int(replays.size()), o.jobs, [&](int i) {
        const LevelEntry& level = *replays[size_t(i)];
        CourseParseResult parsed = LoadCourseFile(o.CourseFile(level.name));
        // As the generator proved it: at every offset of the physics steps against the frames, since a script
        // may load the hole at any of them.
        const std::string failure = ProveSolution(level, *parsed.course->solution);
        return failure.empty() ? std::string("ok") : failure;
    });
    size_t replayed = 0;
    for (size_t i = 0; i < results.size(); ++i) {
        replayed += results[i] == "ok";
        if (results[i] != "ok")
            failures.push_back(replays[i]->name + ": " + (results[i].empty() ? "the replay died" : results[i]));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const std::string& f : failures) std::printf("FAIL %s\n", f.c_str());
    std::printf(
        "verify: %zu course files, %zu map holes replayed to three stars at every step offset, %zu failures, %.1f s on "
        "%d jobs\n",
        registered.registered.size() + registered.errors.size(), replayed, failures.size(), seconds, o.jobs);
    return failures.empty() ? 0 : 1;
}

}  // namespace golf::courses
