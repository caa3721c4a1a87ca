/*
 * Picks a subcommand by the first command-line word and passes the words after it on as its
 * arguments. One table serves both the lookup and the usage text, and the chosen function's return
 * value goes back to the caller unchanged.
 */
#include "tools/courses/Commands.h"

#include <cstdio>
#include <cstring>

namespace golf::courses {
namespace {

// usage repeats the name at its start, because Usage prints that text alone; renaming a command
// means changing both strings.
struct Command {
    const char* name;
    int (*run)(const Args&);
    const char* usage;
};

// The order here is the order of the usage listing. Lookup compares whole words, so "generate"
// does not catch "generate-match", wherever the two stand.
const Command kCommands[] = {
    {"generate", GenerateCommand,
     "generate [--jobs N] [--only NAME,...]   lay out, solve and write every map hole of the catalogue not marked "
     "handTuned"},
    {"solve", SolveCommand, "solve [--jobs N] [--only NAME,...]   solve the map hole files again, rewriting solutions"},
    {"verify", VerifyCommand,
     "verify [--jobs N] [--only NAME,...]   check every course file, replay every map hole's solution and check every "
     "match hole"},
    {"stats", StatsCommand, "stats [--only NAME,...]   route, turns, height, elements and strokes per hole and world"},
    {"scripts", ScriptsCommand, "scripts DIR   one headless script per map playing its holes by their solutions"},
    {"shoot", ShootCommand, "shoot COURSE DX DZ VALUE [AT]   one shot from the tee, prints the outcome"},
    {"generate-match", GenerateMatchCommand,
     "generate-match [--seed N] [--content DIR]   lays out and calibrates the match holes"},
    {"calibrate", CalibrateCommand,
     "calibrate [--content DIR] [NAME...]   sets the bots' HitPower on match holes by simulation"},
    {"verify-match", VerifyMatchCommand,
     "verify-match [--content DIR]   checks the match holes' zones, targets and tee slots"},
    {"sheet", SheetCommand,
     "sheet OUT.png [--only NAME,...] [--columns N]   every map and match hole from above, labelled, in one PNG "
     "(needs a display)"},
};

// Answers 2, the bad-usage code, so that a caller can return the call itself.
int Usage() {
    std::fprintf(stderr, "usage: golf-courses COMMAND [ARGS]\n");
    for (const Command& c : kCommands) std::fprintf(stderr, "  %s\n", c.usage);
    return 2;
}

}  // namespace

int RunCommand(int argc, char** argv) {
    if (argc < 2) return Usage();
    // With argc 2 both ends of the range meet, and the subcommand gets an empty list.
    for (const Command& c : kCommands)
        if (std::strcmp(argv[1], c.name) == 0) return c.run(Args(argv + 2, argv + argc));
    std::fprintf(stderr, "golf-courses: unknown command \"%s\"\n", argv[1]);
    return Usage();
}

}  // namespace golf::courses
