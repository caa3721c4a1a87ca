/*
 * Turns a course command's arguments into settings and picks the levels it works on. Parse must
 * succeed before Levels is called, since it loads the catalogue that Levels reads.
 */
#include "tools/courses/CommandOptions.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "game/play/course/CourseRegistry.h"
#include "tools/courses/ParallelRun.h"

namespace golf::courses {

// On failure prints one line to stderr, headed by the command's name, and returns false; the
// options may then be only partly filled.
bool CommandOptions::Parse(const char* command, const Args& args) {
    jobs = AvailableCores();
    content = FindContentDir();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A value option standing last has no value and falls through to the unknown option
        // message.
        const bool hasValue = i + 1 < args.size();
        if (a == "--jobs" && hasValue) {
            // atoi gives 0 for text without a leading number, so the check below refuses that too.
            jobs = std::atoi(args[++i].c_str());
            if (jobs < 1) {
                std::fprintf(stderr, "%s: --jobs: expected a whole number of at least 1\n", command);
                return false;
            }
        } else if (a == "--only" && hasValue) {
            std::stringstream names(args[++i]);
            for (std::string name; std::getline(names, name, ',');)
                if (!name.empty()) only.push_back(name);
        } else if (a == "--verbose") {
            verbose = true;
        } else if (a == "--content" && hasValue) {
            content = args[++i];
        } else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "%s: unknown option %s\n", command, a.c_str());
            return false;
        } else {
            rest.push_back(a);
        }
    }
    // Loaded after all arguments are read, so --content may stand anywhere among them.
    LevelCatalogueLoad loaded = LevelCatalogue::Load(content);
    if (!loaded.catalogue) {
        std::fprintf(stderr, "%s: %s\n", command, loaded.error.c_str());
        return false;
    }
    catalogue = std::move(loaded.catalogue);
    for (const std::string& name : only)
        if (!onlyBeyondCatalogue && !catalogue->Find(name)) {
            std::fprintf(stderr, "%s: --only: %s is not a level of the catalogue\n", command, name.c_str());
            return false;
        }
    return true;
}

// Keeps the catalogue's order, not that of --only, and a name given twice still yields its level
// once. An empty filter selects all levels.
std::vector<LevelEntry> CommandOptions::Levels() const {
    std::vector<LevelEntry> levels;
    for (const LevelEntry& e : catalogue->levels())
        if (only.empty() || std::find(only.begin(), only.end(), e.name) != only.end()) levels.push_back(e);
    return levels;
}

}  // namespace golf::courses
