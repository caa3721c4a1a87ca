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
        json b = r.out.value("screen", json::object()).value("ball", json());
        if (!b.is_array() || b.size() != 3) return false;
        x = int(std::lround(b[0].get<double>()));
        y = p.height() - int(std::lround(b[1].get<double>()));
        return b[2].get<double>() > 0;
    }

    // Centre of a UI element on the picture (top-left origin) from the output's screen section.
    static bool ElementCentre(const WindowResult& r, const Picture& p, const std::string& name, int& x, int& y) {
        json e = Rect(r, name);
        if (!e.is_array() || e.size() != 4) return false;
        x = int(e[0].get<double>() + e[2].get<double>() / 2);
        y = p.height() - int(e[1].get<double>() + e[3].get<double>() / 2);
        return true;
    }
    static json Rect(const WindowResult& r, const std::string& name) {
        json ui = r.out.value("screen", json::object()).value("ui", json::object());
        return ui.value(name, json());
    }

    static XvfbServer* server_;
};
XvfbServer* WindowTest::server_ = nullptr;

TEST_F(WindowTest, HoleAtRestShowsTheCourseWithTheBallWhereTheGameProjectsIt) {
    json script = {{"steps", json::array({json{{"load", "SingleMatchMode"}}, json{{"frames", 60}}})}};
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

TEST_F(WindowTest, UiGalleryDrawsEveryKindOfElementAsTheModelHasIt) {
    json script = {{"steps", json::array({json{{"load", "WindowUiGallery"}}, json{{"frames", 90}}})}};
    WindowResult r = WindowRun::Run(display(), script, "ui-gallery");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    Picture p = Picture::Load(r.screenshot);
    ASSERT_FALSE(p.empty());
    auto gold = [](Rgb c) { return c.r > 200 && c.g > 150 && c.b < 90; };
    // The result panel is in its "TwoStar" state: two stars lit, the third dim.
    int x = 0, y = 0;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(ElementCentre(r, p, "Star" + std::to_string(i), x, y));
        if (i < 2) EXPECT_GT(p.ShareNear(x, y, 8, gold), 0.9) << "star " << i << " not lit";
        else EXPECT_LT(p.ShareNear(x, y, 8, gold), 0.1) << "star " << i << " lit";
    }
    // The scroll view hides the rows laid out below its viewport but still on the screen.
    json view = Rect(r, "ScrollView");
    ASSERT_TRUE(view.is_array());
    std::string below;
    for (int i = 0; i < 12 && below.empty(); ++i) {
        json row = Rect(r, "Row" + std::to_string(i));
        double top = row[1].get<double>() + row[3].get<double>(), centre = row[1].get<double>() + row[3].get<double>() / 2;
        if (top < view[1].get<double>() && centre > 0) below = "Row" + std::to_string(i);
    }
    ASSERT_FALSE(below.empty()) << "no row lies below the viewport on screen";
    ASSERT_TRUE(ElementCentre(r, p, below, x, y));
    EXPECT_GT(p.At(x, y).b, 200) << below << " is drawn outside the scroll view's viewport";
    // The checked toggle shows its green check mark, the other does not.
    auto green = [](Rgb c) { return c.g > 120 && c.r < 100 && c.b < 100; };
    ASSERT_TRUE(ElementCentre(r, p, "Toggle0", x, y));
    EXPECT_GT(p.ShareNear(x, y, 18, green), 0.1);
    ASSERT_TRUE(ElementCentre(r, p, "Toggle1", x, y));
    EXPECT_EQ(p.ShareNear(x, y, 18, green), 0.0);
    // A button that is not interactable looks different from one that is.
    int px = 0, py = 0, lx = 0, ly = 0;
    ASSERT_TRUE(ElementCentre(r, p, "PlayButton", px, py));
    ASSERT_TRUE(ElementCentre(r, p, "LockedButton", lx, ly));
    Rgb play = p.At(px - 100, py), locked = p.At(lx - 100, ly);
    EXPECT_GT(std::abs(play.b - locked.b) + std::abs(play.g - locked.g), 40);
    // The labels are legible.
    if (OcrInstalled()) {
        std::string text = ReadText(p, 0, 0, p.width(), p.height(), WindowRun::OutputDir() + "/ui-gallery.ocr.png");
        EXPECT_NE(text.find("Settings"), std::string::npos) << text;
        EXPECT_NE(text.find("Row 3"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace golf::testing
