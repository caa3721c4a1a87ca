// generate-match, calibrate and verify-match: the match holes' steps of the pipeline.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "game/play/course/CourseParser.h"
#include "game/play/course/CourseRegistry.h"
#include "tools/courses/Commands.h"
#include "tools/courses/MatchCalibrator.h"
#include "tools/courses/MatchCatalog.h"
#include "tools/courses/MatchHoleGenerator.h"
#include "tools/courses/MatchShots.h"
#include "tools/courses/MatchVerifier.h"

namespace golf::courses {

namespace fs = std::filesystem;

namespace {

// Empty names mean every level to calibrate, while verify-match refuses any name.
struct MatchArgs {
    fs::path content;
    uint32_t seed = kMatchSeed;
    std::vector<std::string> names;
};

// [--content DIR] [--seed N] [NAME...]; false (after a message) on bad usage.
bool ReadArgs(const char* command, const Args& args, bool seeded, MatchArgs& out) {
    out.content = FindContentDir();
    for (size_t i = 0; i < args.size(); ++i) {
        // An option given last, without its value, fails this test and ends up reported as an
        // unknown option.
        if (args[i] == "--content" && i + 1 < args.size()) {
            out.content = args[++i];
        } else if (seeded && args[i] == "--seed" && i + 1 < args.size()) {
            char* end = nullptr;
            const unsigned long seed = std::strtoul(args[++i].c_str(), &end, 10);
            // strtoul stops at the first character it cannot use, so "12x" leaves *end at 'x' and
            // is refused. An empty argument leaves *end at the terminator and needs its own test.
            if (!end || *end || args[i].empty()) {
                std::fprintf(stderr, "%s: --seed takes a whole number, not \"%s\"\n", command, args[i].c_str());
                return false;
            }
            out.seed = uint32_t(seed);
        } else if (!args[i].empty() && args[i][0] == '-') {
            // For commands that are not seeded, --seed lands here too.
            std::fprintf(stderr, "%s: unknown option \"%s\"\n", command, args[i].c_str());
            return false;
        } else {
            out.names.push_back(args[i]);
        }
    }
    return true;
}

// Binary mode keeps line endings the same on every platform. The flush comes before the result is
// taken, so a failure while emptying the buffer is reported rather than lost in the destructor.
bool WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out.flush());
}

bool Write(const fs::path& file, const Json& course) {
    if (WriteText(file, FormatJson(course))) return true;
    std::fprintf(stderr, "%s: cannot be written\n", file.string().c_str());
    return false;
}

// Calibrates the hole held in `course` (registering it as calibrated) and reports; its faults.
std::vector<std::string> Calibrate(const std::string& name, Json& course, const MatchCatalog& catalog) {
    const auto start = std::chrono::steady_clock::now();
    // Rewrites the zones' targets inside `course`, so the caller's JSON is the calibrated hole
    // afterwards, even when faults are returned.
    const CalibrationResult result = CalibrateMatchHole(name, course, catalog);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %zu zones, %d shots in %.1f s, %zu faults\n", name.c_str(), course["aiZones"].size(), result.shots,
                s, result.errors.size());
    return result.errors;
}

// A race hole a bot cannot finish in time is no hole for a race: the fault, if any.
std::optional<std::string> RaceRound(const std::string& name, const Json& course, const MatchCatalog& catalog) {
    CourseParseResult parsed = ParseCourse(name + ".json", FormatJson(course));
    // The simulator opens the hole by name, not from `course`, so Calibrate must have registered
    // this same content first.
    ShotSimulator sim(name);
    if (!parsed.ok() || !sim.ok()) return name + ": " + (parsed.ok() ? sim.error() : parsed.error);
    return CheckRaceRound(sim, *parsed.course, catalog);
}

void Report(const std::vector<std::string>& faults) {
    for (const std::string& e : faults) std::fprintf(stderr, "  %s\n", e.c_str());
}

}  // namespace

// generate-match [--seed N] [--content DIR]: lays out, calibrates and writes every match hole and the catalogue.
// A layout with faults (a race hole a bot cannot finish in time, a target nothing reaches) is rolled again.
int GenerateMatchCommand(const Args& args) {
    MatchArgs a;
    if (!ReadArgs("generate-match", args, true, a)) return 2;
    eng::Log::SetEcho(false);
    const MatchCatalog catalog = DefaultMatchCatalog();
    std::error_code ec;
    // The name "x" only serves to obtain the folder. The error code is not examined here; a folder
    // that could not be made shows up when the first hole is written.
    fs::create_directories(MatchHoleFile(a.content, "x").parent_path(), ec);
    size_t faults = 0;
    for (MatchKind kind : {MatchKind::Race, MatchKind::Closest}) {
        const int count = kind == MatchKind::Race ? kRaceHoles : kClosestHoles;
        for (int i = 0; i < count; ++i) {
            std::vector<std::string> holeFaults;
            std::optional<GeneratedHole> hole;
            // Stops at the first variant without faults. If none is clean, `hole` and `holeFaults`
            // keep the last variant, which is still written, with its faults reported and counted;
            // faults of earlier variants are dropped.
            for (int variant = 0; variant < kMatchVariants; ++variant) {
                std::string error;
                hole = GenerateMatchHole(kind, i, a.seed, variant, &error);
                // A layout that fails to generate ends the command instead of trying the next
                // variant. Holes written before it stay on disk.
                if (!hole) {
                    std::fprintf(stderr, "generate-match: %s\n", error.c_str());
                    return 1;
                }
                holeFaults = Calibrate(hole->name, hole->course, catalog);
                // The race round is played only after a clean calibration, because calibration can
                // return early with errors before registering the hole under its name.
                if (holeFaults.empty() && kind == MatchKind::Race)
                    if (auto fault = RaceRound(hole->name, hole->course, catalog)) holeFaults.push_back(*fault);
                if (holeFaults.empty()) break;
            }
            Report(holeFaults);
            if (!Write(MatchHoleFile(a.content, hole->name), hole->course)) return 1;
            faults += holeFaults.size();
        }
    }
    // Written last, so a run that returns early leaves any existing catalogue as it was.
    if (!WriteText(MatchCatalogFile(a.content), FormatJson(ToJson(catalog)))) {
        std::fprintf(stderr, "generate-match: %s cannot be written\n", MatchCatalogFile(a.content).string().c_str());
        return 1;
    }
    std::printf("%zu faults\n", faults);
    // Exit codes: 0 without faults, 1 for faults or a failed generation or write, 2 for bad usage.
    return faults ? 1 : 0;
}

// calibrate [--content DIR] [NAME...]: sets HitPower anew on the named match holes (all by default).
int CalibrateCommand(const Args& args) {
    MatchArgs a;
    if (!ReadArgs("calibrate", args, false, a)) return 2;
    std::string error;
    // Uses the catalogue stored with the content rather than the built-in default, so calibration
    // samples from the start slots in that file.
    const auto catalog = LoadMatchCatalog(a.content, &error);
    if (!catalog) {
        std::fprintf(stderr, "calibrate: %s\n", error.c_str());
        return 2;
    }
    eng::Log::SetEcho(false);
    const std::vector<std::string> names = a.names.empty() ? catalog->AllLevels() : a.names;
    size_t faults = 0;
    for (const std::string& name : names) {
        const fs::path file = MatchHoleFile(a.content, name);
        std::ifstream in(file);
        // With exceptions turned off, malformed JSON comes back as a discarded value, which the
        // next test catches along with a file that did not open.
        Json course = in ? Json::parse(in, nullptr, false) : Json();
        if (!in || course.is_discarded()) {
            std::fprintf(stderr, "calibrate: %s is not a readable match hole\n", file.string().c_str());
            return 2;
        }
        // A file the game would refuse is reported and left as it is.
        if (const CourseParseResult parsed = ParseCourse(name + ".json", FormatJson(course)); !parsed.ok()) {
            std::fprintf(stderr, "calibrate: %s\n", parsed.error.c_str());
            return 2;
        }
        const std::vector<std::string> holeFaults = Calibrate(name, course, *catalog);
        Report(holeFaults);
        // The hole is saved even with faults, keeping whatever targets were calibrated. Files are
        // handled one at a time, so a later failure does not undo the ones already rewritten.
        if (!Write(file, course)) return 1;
        faults += holeFaults.size();
    }
    return faults ? 1 : 0;
}

// verify-match [--content DIR]: the checks of MatchVerifier on every match hole.
int VerifyMatchCommand(const Args& args) {
    MatchArgs a;
    if (!ReadArgs("verify-match", args, false, a)) return 2;
    if (!a.names.empty()) {
        std::fprintf(stderr, "verify-match: checks every match hole and takes no names\n");
        return 2;
    }
    eng::Log::SetEcho(false);
    // Registration has to precede the checks: this command, unlike calibrate, registers no hole
    // individually.
    RegisterCourses(a.content);
    const auto start = std::chrono::steady_clock::now();
    const MatchHoleCheck check = VerifyMatchHoles(a.content);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const std::string& e : check.errors) std::fprintf(stderr, "%s\n", e.c_str());
    std::printf("match holes: %d shots in %.1f s, %zu faults\n", check.shots, s, check.errors.size());
    // Any single fault makes the command fail with 1, while 2 stays reserved for bad usage.
    return check.errors.empty() ? 0 : 1;
}

}  // namespace golf::courses
