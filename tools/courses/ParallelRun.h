#pragma once
// Runs independent jobs in child processes, a given number at a time. The engine keeps its clock, current world and
// player ball in statics, so one process plays one hole at a time; processes give the cores their own copies.
// Each job answers one line of text, handed back to the parent in job order.
#include <functional>
#include <string>
#include <vector>

namespace golf::courses {

// Cores this process may run on (its affinity mask), at least 1.
int AvailableCores();

// Calls job(i) for i in [0, count) on `processes` children and answers each job's line; a child that dies gives
// an empty line for the jobs it had not finished.
std::vector<std::string> RunParallel(int count, int processes, const std::function<std::string(int)>& job);

}  // namespace golf::courses
