#pragma once
// A program the test starts and waits for, with extra environment and its output kept in files.
#include <string>
#include <vector>

#include <sys/types.h>

namespace golf::testing {

class ChildProcess {
public:
    // Starts `argv` with `env` entries ("NAME=value") added; stdout and stderr go to files next to logBase.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& logBase);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Exit code, or -signal; a child still running after `limitSeconds` is ended (a hang guard, not a check).
    int Wait(double limitSeconds);
    bool running();
    pid_t pid() const { return pid_; }
    std::string Stderr() const;
    std::string Stdout() const;

private:
    pid_t pid_ = -1;
    int status_ = 0;
    bool done_ = false;
    std::string out_, err_;
};

// Runs a command to completion and returns its standard output (for xdotool and tesseract).
std::string RunAndRead(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                       int* exitCode = nullptr);
bool OnPath(const std::string& program);

}  // namespace golf::testing
