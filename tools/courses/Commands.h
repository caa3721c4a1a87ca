#pragma once
// The subcommands of golf-courses. Each is a function of its arguments (after the subcommand's name) that answers
// the process's exit code: 0 on success, 1 when the work found a failure, 2 on bad usage or unreadable input.
// A new subcommand is one more entry in the table of Commands.cpp.
#include <string>
#include <vector>

namespace golf::courses {

using Args = std::vector<std::string>;

int RunCommand(int argc, char** argv);

// Lives beside each subcommand's own file.
int GenerateCommand(const Args& args);
int SolveCommand(const Args& args);
int VerifyCommand(const Args& args);
int StatsCommand(const Args& args);
int ScriptsCommand(const Args& args);
int ShootCommand(const Args& args);
int GenerateMatchCommand(const Args& args);
int CalibrateCommand(const Args& args);
int VerifyMatchCommand(const Args& args);
int SheetCommand(const Args& args);

}  // namespace golf::courses
