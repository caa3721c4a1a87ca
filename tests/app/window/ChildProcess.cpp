/*
 * Starts a program by fork and exec with its output sent to two files, then polls it until it ends
 * or its time runs out. The wait status is collected once and kept, and a flag records that, so
 * later calls don't wait on a process that is already gone. Output is read back from the files, so
 * it's complete only after the child has ended.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace golf::testing {

namespace {
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& out,
            const std::string& err) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int in = open("/dev/null", O_RDONLY);
    dup2(in, 0);
    dup2(o, 1);
    dup2(e, 2);
    // putenv keeps the pointer instead of copying, so the strings must live until exec replaces
    // the process image.
    for (const auto& kv : env) putenv(const_cast<char*>(kv.c_str()));
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a crashed test leaves no window behind
    execvp(args[0], args.data());
    // Reached only if exec fails. _exit skips the exit handlers and stdio buffers inherited from
    // the test, and 127 is the shell's code for a command not found.
    _exit(127);
}
}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                           const std::string& logBase)
    : out_(logBase + ".stdout"), err_(logBase + ".stderr") {
    pid_ = Spawn(argv, env, out_, err_);
}

ChildProcess::~ChildProcess() {
    if (!done_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
    }
}

bool ChildProcess::running() {
    if (done_) return false;
    // WNOHANG returns 0 at once while the child still runs, and its pid once it has been reaped.
    pid_t r = waitpid(pid_, &status_, WNOHANG);
    if (r == pid_) done_ = true;
    return !done_;
}

int ChildProcess::Wait(double limitSeconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (running() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!done_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
        done_ = true;
    }
    if (WIFEXITED(status_)) return WEXITSTATUS(status_);
    // An exit with code 3 gives 3, while a child ended by SIGKILL gives -9.
    if (WIFSIGNALED(status_)) return -WTERMSIG(status_);
    return -1;
}

std::string ChildProcess::Stderr() const { return ReadAll(err_); }
std::string ChildProcess::Stdout() const { return ReadAll(out_); }

std::string RunAndRead(const std::vector<std::string>& argv, const std::vector<std::string>& env, int* exitCode) {
    char base[] = "/tmp/golf-cmd-XXXXXX";
    // Creating the file reserves a unique base name, from which the log names are made.
    int fd = mkstemp(base);
    if (fd >= 0) close(fd);
    std::string out;
    {
        ChildProcess p(argv, env, base);
        int code = p.Wait(60);
        if (exitCode) *exitCode = code;
        // Must be read before the log files are unlinked below.
        out = p.Stdout();
    }
    unlink(base);
    unlink((std::string(base) + ".stdout").c_str());
    unlink((std::string(base) + ".stderr").c_str());
    return out;
}

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

}  // namespace golf::testing
