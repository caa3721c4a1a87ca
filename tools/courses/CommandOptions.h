#pragma once
// Options the pipeline's subcommands share: --jobs N (processes; the cores this process may use by default),
// --only NAME[,NAME...] (some holes of the catalogue), --content DIR (the content folder; found as the game finds
// it by default). The catalogue is read from the content folder.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/profile/LevelCatalogue.h"
#include "tools/courses/Commands.h"

namespace golf::courses {

struct CommandOptions {
    int jobs = 1;
    bool verbose = false;  // --verbose: say why earlier attempts failed
    std::vector<std::string> only;
    bool onlyBeyondCatalogue = false;  // set before Parse when --only may name holes besides the catalogue's
    std::filesystem::path content;
    std::vector<std::string> rest;  // arguments that are not options
    std::optional<LevelCatalogue> catalogue;

    // False (with the message printed) on a bad option or an unreadable catalogue.
    bool Parse(const char* command, const Args& args);
    // The catalogue levels chosen by --only, all of them without it.
    std::vector<LevelEntry> Levels() const;
    std::filesystem::path CourseFile(const std::string& name) const { return content / "courses" / (name + ".json"); }
};

}  // namespace golf::courses
