/*
 * Starts one X server before a suite's first test and shares it through server_; without Xvfb that
 * pointer stays null and SetUp skips the test.
 */
#include "WindowTestBase.h"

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

}  // namespace golf::testing
