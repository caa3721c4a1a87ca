/*
 * Runs generate and solve through one path that differs by the resolve flag. Run picks the levels,
 * MakeAll has workers make or re-solve them and write the files, and Summarise prints the reports
 * and decides between exit codes 0 and 1. Levels, salts and reports are matched by index
 * throughout, so their order must not change between the steps. Only generate compares the layouts
 * afterwards and draws repeated ones again.
 */
#include <chrono>
#include <cstdio>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tools/courses/CommandOptions.h"
#include "tools/courses/CourseFile.h"
#include "tools/courses/HoleMaker.h"
#include "tools/courses/ParallelRun.h"

namespace golf::courses {

namespace {

// A file marked hand-tuned is its author's: generate leaves it as it is (solve still finds its solution).
bool HandTuned(const std::filesystem::path& file) {
    // A file that is missing or cannot be read counts as not hand-tuned, so generate makes that
    // hole.
    std::string text, error;
    if (!ReadTextFile(file, text, error)) return false;
    // Parsing with exceptions off turns malformed text into a discarded value, which fails
    // is_object(). The is_boolean() test comes before get<bool>(), which would throw on another
    // type; "handTuned": 1 therefore does not protect a file.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    return j.is_object() && j.contains("handTuned") && j["handTuned"].is_boolean() && j["handTuned"].get<bool>();
}

// Makes (or re-solves) the chosen holes in parallel, writes each file, answers the per-hole reports.
std::vector<nlohmann::json> MakeAll(const CommandOptions& o, const std::vector<LevelEntry>& levels,
                                    const std::vector<int>& salts, bool resolve) {
    // Each job answers with its report as one string of JSON, and lines[i] belongs to levels[i].
    // salts needs an entry per level, though re-solving does not use it.
    const std::vector<std::string> lines = RunParallel(int(levels.size()), o.jobs, [&](int i) {
        eng::Log::SetEcho(false);
        const LevelEntry& level = levels[size_t(i)];
        const auto start = std::chrono::steady_clock::now();
        MadeHole made;
        if (resolve) {
            std::string text, error;
            if (ReadTextFile(o.CourseFile(level.name), text, error))
                made = ResolveHole(level, text);
            else
                made.failure = error;
        } else {
            made = MakeHole(*o.catalogue, level, salts[size_t(i)]);
        }
        std::string error;
        // Only a hole that succeeded is written, so a failed attempt does not replace the existing
        // file here. A failed write turns the hole into a failure, which then reaches the exit
        // code.
        if (made.ok && !WriteTextFile(o.CourseFile(level.name), made.text, error))
            made.ok = false, made.failure = error;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return nlohmann::json{{"name", level.name},      {"ok", made.ok},
                              {"failure", made.failure}, {"attempts", made.attempts},
                              {"strokes", made.strokes}, {"window", made.window},
                              {"probes", made.probes},   {"signature", made.signature},
                              {"seconds", seconds},      {"history", made.history}}
            .dump();
    });
    std::vector<nlohmann::json> reports;
    for (size_t i = 0; i < lines.size(); ++i) {
        // A worker that ended early leaves text that does not parse. Its report is replaced by a
        // failure carrying only name, ok and failure, so later readers must supply defaults for
        // the other fields.
        nlohmann::json r = nlohmann::json::parse(lines[i], nullptr, false);
        if (r.is_discarded()) r = {{"name", levels[i].name}, {"ok", false}, {"failure", "the worker died"}};
        reports.push_back(r);
    }
    return reports;
}

// Prints one line per hole and the solver's figures; answers whether every hole was made.
bool Summarise(const std::vector<LevelEntry>& levels, const std::vector<nlohmann::json>& reports, double seconds,
               bool verbose) {
    bool ok = true;
    // Ordered maps keep the printed figures sorted: two par 3 holes solved in 2 strokes and one in
    // 3 print as "par 3:  2 strokes x2  3 strokes x1".
    std::map<int, std::map<int, int>> strokesByPar;  // par -> strokes -> holes
    std::map<int, int> windows;                      // window -> holes
    for (size_t i = 0; i < reports.size(); ++i) {
        const nlohmann::json& r = reports[i];
        const bool made = r.value("ok", false);
        ok = ok && made;
        std::printf("%-10s %s  attempts %d  strokes %d  window %d  probes %d  %.1f s%s%s\n", levels[i].name.c_str(),
                    made ? "ok  " : "FAIL", r.value("attempts", 0), r.value("strokes", 0), r.value("window", -1),
                    r.value("probes", 0), r.value("seconds", 0.0), made ? "" : "  ",
                    made ? "" : r.value("failure", std::string()).c_str());
        if (verbose && !r.value("history", std::string()).empty())
            std::printf("           %s\n", r.value("history", std::string()).c_str());
        // Failed holes get their line above but stay out of the figures. One-shot holes are
        // counted by window, the others by strokes under their par.
        if (!made) continue;
        if (levels[i].oneShot)
            ++windows[r.value("window", -1)];
        else
            ++strokesByPar[levels[i].par][r.value("strokes", 0)];
    }
    std::printf("\nstrokes of the recorded solution per par:\n");
    for (auto& [par, counts] : strokesByPar) {
        std::printf("  par %d:", par);
        for (auto& [strokes, holes] : counts) std::printf("  %d stroke%s x%d", strokes, strokes == 1 ? "" : "s", holes);
        std::printf("\n");
    }
    std::printf("hole-in-one windows (of 25):");
    for (auto& [window, holes] : windows) std::printf("  %d x%d", window, holes);
    std::printf("\n%zu holes in %.1f s\n", reports.size(), seconds);
    return ok;
}

int Run(const char* command, const Args& args, bool resolve) {
    CommandOptions o;
    if (!o.Parse(command, args)) return 2;
    const auto start = std::chrono::steady_clock::now();
    std::vector<LevelEntry> levels;
    std::string kept;
    // Hand-tuned holes drop out before the work starts, so they are neither compared for repeated
    // layouts nor counted in the summary. Solve keeps them in the list.
    for (const LevelEntry& level : o.Levels())
        if (!resolve && HandTuned(o.CourseFile(level.name)))
            kept += (kept.empty() ? "" : ", ") + level.name;
        else
            levels.push_back(level);
    if (!kept.empty()) std::printf("hand-tuned, left as they are: %s\n", kept.c_str());
    std::vector<nlohmann::json> reports = MakeAll(o, levels, std::vector<int>(levels.size(), 0), resolve);
    if (!resolve) {
        // Two holes must not share a layout: a later one is drawn again with other seeds, in catalogue order.
        for (int salt = 1; salt <= 3; ++salt) {
            // Rebuilt in each round, since a redrawn hole may match another one. With signatures
            // A, B, A, A the third and fourth holes are drawn again with salt 1; if both come back
            // as C, the third keeps it and the fourth goes on to salt 2.
            std::map<std::string, std::string> seen;
            std::vector<LevelEntry> again;
            std::vector<size_t> where;
            for (size_t i = 0; i < reports.size(); ++i) {
                const std::string sig = reports[i].value("signature", std::string());
                // Reports without a signature, such as a dead worker's, would otherwise all look
                // like copies of one another.
                if (sig.empty()) continue;
                // emplace does not replace an existing key, so the earliest hole keeps its layout.
                // where remembers the index at which each new report belongs.
                if (!seen.emplace(sig, levels[i].name).second) again.push_back(levels[i]), where.push_back(i);
            }
            if (again.empty()) break;
            std::vector<nlohmann::json> redone = MakeAll(o, again, std::vector<int>(again.size(), salt), false);
            // The new report takes the old one's place even when the redraw failed, so the summary
            // and exit code follow the latest attempt.
            for (size_t k = 0; k < where.size(); ++k) reports[where[k]] = redone[k];
        }
    }
    // Elapsed time for the whole run, redraws included; with parallel jobs it can be less than the
    // sum of the holes' own seconds.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return Summarise(levels, reports, seconds, o.verbose) ? 0 : 1;
}

}  // namespace

int GenerateCommand(const Args& args) { return Run("generate", args, false); }
int SolveCommand(const Args& args) { return Run("solve", args, true); }

}  // namespace golf::courses
