// The real window under Xvfb: what a player would see of a hole, checked through screenshots.
#include <gtest/gtest.h>

#include <cmath>

#include "Ocr.h"
#include "Picture.h"
#include "WindowRun.h"
#include "XvfbServer.h"

namespace golf::testing {
namespace {

using nlohmann::json;

class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!XvfbServer::Installed()) return;
        server_ = new XvfbServer(1280, 720);
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        if (!server_) GTEST_SKIP() << "Xvfb is not installed; the window cannot be tested without a display";
        ASSERT_FALSE(server_->display().empty()) << server_->error();
    }
    const std::string& display() const { return server_->display(); }

    static bool Bright(Rgb c) { return c.r > 190 && c.g > 190 && c.b > 190; }

    // The ball's point on the picture (top-left origin) from the output's screen section.
    static bool BallOnPicture(const WindowResult& r, const Picture& p, int& x, int& y) {
        const json& b = r.out["screen"]["ball"];
        if (!b.is_array()) return false;
        x = int(std::lround(b[0].get<double>()));
        y = p.height() - int(std::lround(b[1].get<double>()));
        return b[2].get<double>() > 0;
    }

    static XvfbServer* server_;
};
XvfbServer* WindowTest::server_ = nullptr;

TEST_F(WindowTest, HoleAtRestShowsTheCourseWithTheBallWhereTheGameProjectsIt) {
    json script = {{"steps", json::array({json{{"frames", 30}}})}};
    WindowResult r = WindowRun::Run(display(), script, "hole-at-rest");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    Picture p = Picture::Load(r.screenshot);
    ASSERT_FALSE(p.empty()) << r.screenshot;
    EXPECT_EQ(p.width(), 1280);
    EXPECT_EQ(p.height(), 720);
    // Not blank: a sky, a course and a ball make many colours and contrast.
    EXPECT_GT(p.DistinctColours(), 300);
    EXPECT_GT(p.LuminanceSpread(), 15.0);
    int x = 0, y = 0;
    ASSERT_TRUE(BallOnPicture(r, p, x, y)) << r.out.dump();
    ASSERT_TRUE(x > 0 && x < p.width() && y > 0 && y < p.height()) << x << "," << y;
    // The white ball covers its projected centre, and the green beside it is not white.
    EXPECT_GT(p.ShareNear(x, y, 5, Bright), 0.8) << "no ball at " << x << "," << y;
    EXPECT_LT(p.ShareNear(x - 80, y, 5, Bright), 0.2) << "white far from the ball too";
}

}  // namespace
}  // namespace golf::testing
