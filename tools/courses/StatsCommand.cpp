/*
 * Prints one row per hole, then one per world and a total, all from the HoleStats read from the
 * course files. A hole that cannot be read is reported on stderr, left out of every summary and
 * turns the exit code to 1; bad options give 2.
 */
#include <cstdio>
#include <map>

#include "tools/courses/CommandOptions.h"
#include "tools/courses/HoleStats.h"

namespace golf::courses {

int StatsCommand(const Args& args) {
    CommandOptions o;
    if (!o.Parse("stats", args)) return 2;
    std::map<std::string, std::vector<HoleStats>> byWorld;
    // Keeps the worlds in the order their first readable hole appears, which the map would lose by
    // sorting names.
    std::vector<std::string> worlds;
    bool ok = true;
    std::printf("%-10s %4s %7s %5s %6s %7s  %s\n", "hole", "par", "route", "turns", "climb", "strokes", "elements");
    for (const LevelEntry& level : o.Levels()) {
        std::string error;
        const std::optional<HoleStats> s = HoleStats::Read(o.CourseFile(level.name), error);
        if (!s) {
            std::fprintf(stderr, "stats: %s\n", error.c_str());
            ok = false;
            continue;
        }
        std::printf("%-10s %4d %7.1f %5d %6.1f %7d  %s\n", level.name.c_str(), s->par, s->routeLength, s->turns,
                    s->heightChange, s->strokes, s->ElementText().c_str());
        // Must come before the next line, whose lookup creates the entry.
        if (!byWorld.count(level.world)) worlds.push_back(level.world);
        byWorld[level.world].push_back(*s);
    }
    std::printf("\n%-7s %5s %10s %10s %11s  %s\n", "world", "holes", "route avg", "turns avg", "strokes", "holes with");
    for (const std::string& world : worlds) {
        const HoleStats::Summary sum = HoleStats::Summarise(byWorld[world]);
        std::printf("%-7s %5d %10.1f %10.1f %11d  %s\n", world.c_str(), sum.holes, sum.routeAverage, sum.turnsAverage,
                    sum.strokes, sum.ElementText().c_str());
    }
    // The total is summarised from the holes themselves, so a world with more holes weighs more
    // than in a mean of world averages.
    std::vector<HoleStats> all;
    for (auto& [world, list] : byWorld) all.insert(all.end(), list.begin(), list.end());
    const HoleStats::Summary sum = HoleStats::Summarise(all);
    std::printf("%-7s %5d %10.1f %10.1f %11d  %s\n", "all", sum.holes, sum.routeAverage, sum.turnsAverage, sum.strokes,
                sum.ElementText().c_str());
    return ok ? 0 : 1;
}

}  // namespace golf::courses
