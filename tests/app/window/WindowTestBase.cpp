/*
 * Starts one Xvfb server per test suite and skips a test when there is none; tests that open
 * windows in their own process also get their environment set before SDL starts.
 */
#include "WindowTestBase.h"

#include <SDL.h>

#include <cstdlib>

namespace golf::testing {

XvfbServer* WindowTestBase::server_ = nullptr;

void WindowTestBase::SetUpTestSuite() {
    if (XvfbServer::Installed()) server_ = new XvfbServer(1280, 720);
}

void WindowTestBase::TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
}

void WindowTestBase::SetUp() {
    if (!server_) GTEST_SKIP() << "Xvfb is not installed; the window cannot be tested without a display";
    ASSERT_FALSE(server_->display().empty()) << server_->error();
}

bool WindowTestBase::SetUpInProcess() {
    WindowTestBase::SetUp();
    // GTEST_SKIP and a failed ASSERT return from SetUp() alone, so the outcome is checked here,
    // before display() dereferences server_.
    if (IsSkipped() || HasFatalFailure()) return false;
    setenv("DISPLAY", display().c_str(), 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    bool started = SDL_Init(0) == 0;
    EXPECT_TRUE(started) << SDL_GetError();
    return started;
}

}  // namespace golf::testing
