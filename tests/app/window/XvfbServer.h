#pragma once
// A private X server for one test: Xvfb picks a free display number itself and tells it through a pipe.
#include <string>

#include <sys/types.h>

namespace golf::testing {

class XvfbServer {
public:
    static bool Installed();
    // Starts Xvfb with one screen of the given size; display() is empty if it did not come up.
    XvfbServer(int width, int height);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const std::string& display() const { return display_; }  // ":N"
    const std::string& error() const { return error_; }

private:
    pid_t pid_ = -1;
    std::string display_;
    std::string error_;
};

}  // namespace golf::testing
