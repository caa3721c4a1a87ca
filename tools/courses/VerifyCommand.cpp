#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/play/course/CourseParser.h"
#include "game/play/course/CourseRegistry.h"
#include "tools/courses/CommandOptions.h"
#include "tools/courses/HoleMaker.h"
#include "tools/courses/HoleStats.h"
#include "tools/courses/MatchCatalog.h"
#include "tools/courses/MatchVerifier.h"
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

// The match holes to check, with their catalogue: all of them without --only, else those it names.
std::vector<std::string> MatchHoles(const CommandOptions& o, std::optional<MatchCatalog>& catalog,
                                    std::vector<std::string>& failures) {
    std::vector<std::string> picked;
    const bool named =
        std::any_of(o.only.begin(), o.only.end(), [&](const std::string& n) { return !o.catalogue->Find(n); });
    if (!o.only.empty() && !named) return picked;
    std::string error;
    catalog = LoadMatchCatalog(o.content, &error);
    if (!catalog) {
        failures.push_back(error);
        return picked;
    }
    for (const std::string& name : catalog->AllLevels())
        if (o.only.empty() || std::find(o.only.begin(), o.only.end(), name) != o.only.end()) picked.push_back(name);
    for (const std::string& name : o.only)
        if (!o.catalogue->Find(name) && std::find(picked.begin(), picked.end(), name) == picked.end())
            failures.push_back(name + ": neither a level of the catalogue nor a match hole");
    return picked;
}

}  // namespace

// Every course file against the format, then in parallel the match holes (MatchVerifier's checks) and the map
// holes' recorded solutions replayed in the play scene; the campaign's variety when it is checked whole.
int VerifyCommand(const Args& args) {
    CommandOptions o;
    o.onlyBeyondCatalogue = true;  // --only may name match holes as well
    if (!o.Parse("verify", args)) return 2;
    eng::Log::SetEcho(false);
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> failures;
    const CourseRegistration registered = RegisterCourses(o.content);
    for (const std::string& e : registered.errors) failures.push_back(e);
    const std::vector<LevelEntry> levels = o.Levels();
    std::map<std::string, std::string> layouts;  // fingerprint -> hole
    std::vector<HoleStats> stats;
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
        stats.push_back(HoleStats::Of(*parsed.course));
        if (auto [it, fresh] = layouts.emplace(stats.back().fingerprint, level.name); !fresh)
            failures.push_back(level.name + ": the same layout as " + it->second);
        replays.push_back(&level);
    }
    if (o.only.empty())
        for (const std::string& scarce : HoleStats::Summarise(stats).Scarce())
            failures.push_back("the campaign has " + scarce);
    std::optional<MatchCatalog> matches;
    const std::vector<std::string> matchHoles = MatchHoles(o, matches, failures);
    // The match holes take longest, so they go first and the map holes fill the cores behind them.
    const int count = int(matchHoles.size() + replays.size());
    const std::vector<std::string> results = RunParallel(count, o.jobs, [&](int i) {
        nlohmann::json out = {{"errors", nlohmann::json::array()}, {"shots", 0}};
        if (size_t(i) < matchHoles.size()) {
            const MatchHoleCheck check = VerifyMatchHole(o.content, matchHoles[size_t(i)], *matches);
            out["errors"] = check.errors;
            out["shots"] = check.shots;
            return out.dump();
        }
        const LevelEntry& level = *replays[size_t(i) - matchHoles.size()];
        CourseParseResult parsed = LoadCourseFile(o.CourseFile(level.name));
        // As the generator proved it: at every offset of the physics steps against the frames, since a script
        // may load the hole at any of them.
        if (const std::string failure = ProveSolution(level, *parsed.course->solution); !failure.empty())
            out["errors"].push_back(level.name + ": " + failure);
        return out.dump();
    });
    size_t replayed = 0;
    int shots = 0;
    for (int i = 0; i < count; ++i) {
        const nlohmann::json r = nlohmann::json::parse(results[size_t(i)], nullptr, false);
        const bool match = size_t(i) < matchHoles.size();
        const std::string& name = match ? matchHoles[size_t(i)] : replays[size_t(i) - matchHoles.size()]->name;
        if (r.is_discarded() || !r.contains("errors")) {
            failures.push_back(name + ": the check died");
            continue;
        }
        for (const auto& e : r["errors"]) failures.push_back(e.get<std::string>());
        shots += r.value("shots", 0);
        replayed += !match && r["errors"].empty();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const std::string& f : failures) std::printf("FAIL %s\n", f.c_str());
    std::printf(
        "verify: %zu course files, %zu map holes replayed to three stars at every step offset, %zu match holes "
        "checked with %d shots, %zu failures, %.1f s on %d jobs\n",
        registered.registered.size() + registered.errors.size(), replayed, matchHoles.size(), shots, failures.size(),
        seconds, o.jobs);
    return failures.empty() ? 0 : 1;
}

}  // namespace golf::courses
