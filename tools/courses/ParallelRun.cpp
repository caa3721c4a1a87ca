/*
 * Forks children that claim job numbers from one shared counter, so a quick child takes more jobs
 * than a slow one. Each answer travels through a file named after its job in a folder named after
 * the parent's process id. The parent waits for all children before it reads the files, then
 * removes the folder.
 */
#include "tools/courses/ParallelRun.h"

#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace golf::courses {

int AvailableCores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

std::vector<std::string> RunParallel(int count, int processes, const std::function<std::string(int)>& job) {
    std::vector<std::string> lines(size_t(std::max(count, 0)));
    // Three jobs on eight processes fork three children; no jobs still gives a valid range for the
    // clamp.
    processes = std::clamp(processes, 1, std::max(count, 1));
    // The next job to claim, shared by every child.
    auto* next = static_cast<std::atomic<int>*>(
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (next == MAP_FAILED) {
        for (int i = 0; i < count; ++i) lines[size_t(i)] = job(i);
        return lines;
    }
    new (next) std::atomic<int>(0);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("golf-courses-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // Output still buffered at the fork would be copied into each child and printed again by its
    // own flush.
    std::fflush(nullptr);
    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
        const pid_t pid = fork();
        if (pid == 0) {
            for (int i; (i = next->fetch_add(1)) < count;) {
                const std::string line = job(i);
                // The stream closes at the end of this statement, so a finished answer outlives a
                // later crash of the child.
                std::ofstream(dir / std::to_string(i)) << line;
            }
            std::fflush(nullptr);
            // Leaves without running the exit handlers and static destructors inherited from the
            // parent, which is why the flush above is needed.
            _exit(0);
        }
        if (pid > 0) children.push_back(pid);
    }
    if (children.empty()) {  // no fork at all: do the work here
        for (int i = 0; i < count; ++i) lines[size_t(i)] = job(i);
    }
    for (pid_t pid : children) waitpid(pid, nullptr, 0);
    for (int i = 0; i < count && !children.empty(); ++i) {
        std::ifstream in(dir / std::to_string(i));
        // Reading up to a zero byte keeps line breaks inside an answer; a missing file leaves the
        // line empty.
        std::getline(in, lines[size_t(i)], '\0');
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    munmap(next, sizeof(std::atomic<int>));
    return lines;
}

}  // namespace golf::courses
