// The real window under Xvfb: what a player would see of a hole, checked through screenshots.
#include <gtest/gtest.h>

#include <cmath>

#include "Ocr.h"
#include "Picture.h"
#include "WindowRun.h"
#include "WindowTestBase.h"

namespace golf::testing {
namespace {

using nlohmann::json;
using WindowTest = WindowTestBase;

TEST_F(WindowTest, HoleAtRestShowsTheCourseWithTheBallWhereTheGameProjectsIt) {
    json script = Script(PlayHole(), {json{{"frames", 30}}});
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
    EXPECT_LT(p.ShareNear(x - 140, y, 5, Bright), 0.2) << "white far from the ball too";
    // A soft shadow lies on the turf just under the ball, darker than the turf beside it.
    ASSERT_TRUE(r.out["screen"]["ballRadius"].is_number());
    int radius = int(r.out["screen"]["ballRadius"].get<double>());
    ASSERT_GT(radius, 4);
    auto luminance = [&](int px, int py) {
        Rgb c = p.At(px, py);
        return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
    };
    int below = y + radius + 3;
    EXPECT_LT(luminance(x, below) + 15, luminance(x + 3 * radius, below)) << "no shadow under the ball";
}

TEST_F(WindowTest, ASmallerWindowScalesTheReferenceCanvasWithIt) {
    json script = Script(PlayHole(), {json{{"frames", 10}}});
    WindowResult big = WindowRun::Run(display(), script, "window-1280x720");
    WindowResult small = WindowRun::Run(display(), script, "window-854x480", {"--size", "854x480"});
    ASSERT_EQ(big.exitCode, 0) << big.stderrText;
    ASSERT_EQ(small.exitCode, 0) << small.stderrText;
    Picture p = Picture::Load(small.screenshot);
    ASSERT_EQ(p.width(), 854);
    ASSERT_EQ(p.height(), 480);
    // The level label keeps its place and share of the screen: every length scales by 480 / 720.
    json a = Rect(big, "LevelText"), b = Rect(small, "LevelText");
    ASSERT_TRUE(a.is_array() && b.is_array());
    const double k = 480.0 / 720.0;
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(b[i].get<double>(), a[i].get<double>() * k, 1.5) << i;
    int x = 0, y = 0;
    ASSERT_TRUE(BallOnPicture(small, p, x, y));
    EXPECT_GT(p.ShareNear(x, y, 3, Bright), 0.8) << "no ball at " << x << "," << y << " in the small window";
}

// A slow machine's frame: the course drawn at half the resolution and stretched over the window, the HUD on top at
// the window's own.
TEST_F(WindowTest, AtHalfRenderScaleTheCourseStillFillsTheWindowAndTheHudStaysSharp) {
    json script = Script(PlayHole(), {json{{"frames", 30}}});
    WindowResult full = WindowRun::Run(display(), script, "render-scale-1");
    WindowResult half = WindowRun::Run(display(), script, "render-scale-0.5", {"--render-scale", "0.5"});
    ASSERT_EQ(full.exitCode, 0) << full.stderrText;
    ASSERT_EQ(half.exitCode, 0) << half.stderrText;
    Picture a = Picture::Load(full.screenshot), b = Picture::Load(half.screenshot);
    ASSERT_EQ(b.width(), 1280);
    ASSERT_EQ(b.height(), 720);
    int x = 0, y = 0;
    ASSERT_TRUE(BallOnPicture(half, b, x, y));
    EXPECT_GT(b.ShareNear(x, y, 5, Bright), 0.8) << "no ball at its projected point " << x << "," << y;
    // Block by block the same course; only its edges, drawn coarser, differ.
    EXPECT_LT(a.ShareDifferentFrom(b, 0, 150, 560, 570, 40), 0.05) << "the course is not where it is at full scale";
    EXPECT_GT(a.ShareDifferentFrom(b, 0, 150, 560, 570, 8), 0.01) << "the course was drawn at full resolution";
    // The HUD's labels lie over the far, flat ground: at the window's resolution they come out alike.
    for (const char* label : {"ShotText", "ParText", "CoinsText", "XText"}) {
        json r = Rect(half, label);
        ASSERT_TRUE(r.is_array()) << label;
        int w = int(r[2].get<double>()), h = int(r[3].get<double>());
        int left = int(r[0].get<double>()), top = b.height() - int(r[1].get<double>()) - h;
        EXPECT_LT(a.ShareDifferentFrom(b, left, top, w, h, 40), 0.008) << label << " is not drawn at full resolution";
    }
}

TEST_F(WindowTest, AimingWidgetMidPullShowsBandAndRedStrengthArrowsTowardsTheShot) {
    // A finger pulled 300 pixels straight down the screen from the ball and still held.
    json script =
        Script(PlayHole(), {json{{"pull", {{"pixels", 300}, {"angle", -90}, {"frames", 20}, {"release", false}}}},
                            json{{"frames", 2}},
                            // Held, not released: no stroke is counted yet.
                            json{{"until", {{"text", {{"name", "ShotText"}, {"is", "0"}}}}}, {"timeout", 0.1}}});
    WindowResult r = WindowRun::Run(display(), script, "aiming-mid-pull");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    Picture p = Picture::Load(r.screenshot);
    ASSERT_FALSE(p.empty());
    int x = 0, y = 0;
    ASSERT_TRUE(BallOnPicture(r, p, x, y)) << r.out.dump();
    EXPECT_GT(p.ShareNear(x, y, 4, Bright), 0.8) << "the ball is not at its projected point";
    // Full strength tints every arrow red; they point up the screen, away from the finger.
    auto red = [](Rgb c) { return c.r > 200 && c.g < 70 && c.b < 70; };
    EXPECT_GT(p.ShareNear(x, y - 170, 90, red), 0.03) << "no red strength arrows above the ball";
    EXPECT_LT(p.ShareNear(x, y + 170, 90, red), 0.005) << "red arrows on the finger's side";
    // The band runs from the ball to the finger: bright pixels below the ball, where the green was.
    EXPECT_GT(p.ShareNear(x, y + 100, 12, Bright), 0.3) << "no pull-back band below the ball";
}

TEST_F(WindowTest, ScreenshotStepTakesTheFrameOfTheNamedStepNotTheLast) {
    // The named step shows the ball at rest; the script then pulls back, which the last frame would show.
    json script =
        Script(PlayHole(), {json{{"wait", 0.5}, {"label", "rest"}},
                            json{{"pull", {{"pixels", 300}, {"angle", -90}, {"frames", 20}, {"release", false}}}}});
    WindowResult r = WindowRun::Run(display(), script, "screenshot-step", {"--screenshot-step", "rest"});
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    Picture p = Picture::Load(r.screenshot);
    int x = 0, y = 0;
    ASSERT_TRUE(BallOnPicture(r, p, x, y));
    auto red = [](Rgb c) { return c.r > 200 && c.g < 70 && c.b < 70; };
    EXPECT_GT(p.ShareNear(x, y, 4, Bright), 0.8) << "no ball in the named step's frame";
    EXPECT_LT(p.ShareNear(x, y - 170, 90, red), 0.001) << "the picture is of the pull, not of the named step";
}

TEST_F(WindowTest, FinishViewAfterTheBallDropsInShowsLegibleTextsAndItsStars) {
    // A straight putt that holes out from the tee: three stars.
    json script =
        Script(PlayHole(), {json{{"shot", {{"direction", {0, 0, 1}}, {"value", 1.2}}}},
                            json{{"until", {{"text", {{"name", "Title"}, {"is", "Level Complete"}}}}}, {"timeout", 15}},
                            // All three stars are in, the cup's confetti still flies.
                            json{{"wait", 1.9}}});
    WindowResult r = WindowRun::Run(display(), script, "finish-view");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText << r.out.dump();
    Picture p = Picture::Load(r.screenshot);
    ASSERT_FALSE(p.empty());
    ASSERT_TRUE(OcrInstalled()) << "tesseract-ocr is part of the machine's setup";
    auto region = [&](const std::string& name, int pad) {
        json e = Rect(r, name);
        EXPECT_TRUE(e.is_array()) << name << " is not shown";
        if (!e.is_array()) return std::string();
        int x = int(e[0].get<double>()) - pad, w = int(e[2].get<double>()) + 2 * pad;
        int h = int(e[3].get<double>()) + 2 * pad,
            y = p.height() - int(e[1].get<double>()) - int(e[3].get<double>()) - pad;
        return ReadText(p, x, y, w, h, WindowRun::OutputDir() + "/finish-view." + name + ".ocr.png", {true, true, ""});
    };
    std::string level = region("LevelText", 10);
    EXPECT_NE(level.find("Level 1"), std::string::npos) << "OCR read: " << level;
    std::string title = region("Title", 10);
    EXPECT_NE(title.find("Level Complete"), std::string::npos) << "OCR read: " << title;
    // Three gold stars have appeared in a row between the titles and the buttons.
    auto gold = [](Rgb c) { return c.r > 220 && c.g > 170 && c.b < 80; };
    int rows = 0;
    for (int y = p.height() * 30 / 100; y < p.height() * 45 / 100; y += 4) rows += p.RunsAlongRow(y, 12, gold) == 3;
    EXPECT_GT(rows, 3) << "no row crosses three separate gold stars";
}

TEST_F(WindowTest, FireSkinShowsAnOrangeBallWithFlamesAboveItAndThePlainSkinDoesNot) {
    auto run = [&](int skin) {
        json steps = json::array({json{{"set", {{"key", "v1ballskin"}, {"int", skin}}}}});
        for (const json& s : PlayHole()) steps.push_back(s);
        return WindowRun::Run(display(), json{{"steps", steps}}, "ball-skin-" + std::to_string(skin));
    };
    auto orange = [](Rgb c) { return c.r > 180 && c.r > c.g + 40 && c.b < 90; };
    auto flame = [](Rgb c) { return c.r > 220 && c.g > 170 && c.b < 170 && c.r > c.b + 60; };
    for (int skin : {4, 0}) {
        WindowResult r = run(skin);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        Picture p = Picture::Load(r.screenshot);
        int x = 0, y = 0;
        ASSERT_TRUE(BallOnPicture(r, p, x, y));
        double ball = p.ShareNear(x, y, 10, orange), above = p.ShareNear(x, y - 45, 12, flame);
        if (skin == 4) {
            EXPECT_GT(ball, 0.3) << "the fire skin's ball is not orange";
            EXPECT_GT(above, 0.2) << "no flames above the fire skin's ball";
        } else {
            EXPECT_LT(ball, 0.05) << "the plain ball is orange";
            EXPECT_LT(above, 0.05) << "flames above the plain ball";
        }
    }
}

TEST_F(WindowTest, APopupFadesInWhenItOpens) {
    // A first-time player: the tutorial popup opens as the hole starts.
    const std::string opening = WindowRun::OutputDir() + "/popup-opening.png";
    json script = {
        {"steps", json::array({json{{"load", "SingleMatchMode"}},
                               json{{"until", {{"text", {{"name", "Label0"}, {"is", "How to Play"}}}}}, {"timeout", 5}},
                               json{{"frames", 6}}, json{{"screenshot", opening}}, json{{"wait", 1.0}}})}};
    WindowResult r = WindowRun::Run(display(), script, "popup-open");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    Picture early = Picture::Load(opening), late = Picture::Load(r.screenshot);
    ASSERT_FALSE(early.empty() || late.empty());
    json panel = Rect(r, "Panel");
    ASSERT_TRUE(panel.is_array()) << "the popup's panel is not shown";
    // A spot on the panel between its rim and its labels.
    int x = int(panel[0].get<double>() + 40),
        y = late.height() - int(panel[1].get<double>() + panel[3].get<double>() * 0.5);
    auto distanceToNavy = [](Rgb c) { return std::abs(c.r - 33) + std::abs(c.g - 43) + std::abs(c.b - 82); };
    EXPECT_LT(distanceToNavy(late.At(x, y)), 30) << "the open popup's panel is not its solid navy";
    EXPECT_GT(distanceToNavy(early.At(x, y)), 40) << "the popup did not fade in: it was solid at once";
}

TEST_F(WindowTest, FailViewAfterTooManyStrokesShowsItsTitleDimStarsAndButtons) {
    // Five little taps, then a putt that holes out: six strokes on a par 3 fails the level.
    json steps = PlayHole();
    for (int i = 0; i < 5; ++i) {
        steps.push_back(json{{"shot", {{"direction", {0, 0, 1}}, {"value", 0.05}}}});
        steps.push_back(
            json{{"until", {{"text", {{"name", "ShotText"}, {"is", std::to_string(i + 1)}}}}}, {"timeout", 2}});
        steps.push_back(json{{"wait", 3.5}});
    }
    steps.push_back(json{{"shot", {{"direction", {0, 0, 1}}, {"value", 1.0}}}});
    steps.push_back(json{{"until", {{"text", {{"name", "Title"}, {"is", "Level Failed"}}}}}, {"timeout", 15}});
    steps.push_back(json{{"wait", 1.9}});
    // Twenty seconds of play before the view.
    WindowResult r = WindowRun::Run(display(), json{{"steps", steps}}, "fail-view", WindowRun::kLastFrameOnly);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText << r.out.dump();
    Picture p = Picture::Load(r.screenshot);
    ASSERT_FALSE(p.empty());
    json title = Rect(r, "Title");
    ASSERT_TRUE(title.is_array());
    int tx = int(title[0].get<double>()) - 10, tw = int(title[2].get<double>()) + 20,
        th = int(title[3].get<double>()) + 20;
    int ty = p.height() - int(title[1].get<double>() + title[3].get<double>()) - 10;
    ASSERT_TRUE(OcrInstalled());
    std::string read =
        ReadText(p, tx, ty, tw, th, WindowRun::OutputDir() + "/fail-view.Title.ocr.png", {true, true, ""});
    EXPECT_NE(read.find("Level Failed"), std::string::npos) << "OCR read: " << read;
    // No star is lit.
    auto gold = [](Rgb c) { return c.r > 220 && c.g > 170 && c.b < 80; };
    EXPECT_EQ(p.ShareNear(p.width() / 2, p.height() * 38 / 100, p.width() / 4, gold), 0.0);
    // Its three buttons are drawn, in the raised blue of an interactable button.
    auto blue = [](Rgb c) { return c.b > 200 && c.r < 80; };
    for (const char* button : {"RetryButton", "VideoPassButton", "MainMenuButton"}) {
        int x = 0, y = 0;
        ASSERT_TRUE(ElementCentre(r, p, button, x, y)) << button;
        EXPECT_GT(p.ShareNear(x - 60, y, 8, blue), 0.9) << button;
    }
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
        if (i < 2)
            EXPECT_GT(p.ShareNear(x, y, 8, gold), 0.9) << "star " << i << " not lit";
        else
            EXPECT_LT(p.ShareNear(x, y, 8, gold), 0.1) << "star " << i << " lit";
    }
    // The scroll view hides the rows laid out below its viewport but still on the screen.
    json view = Rect(r, "ScrollView");
    ASSERT_TRUE(view.is_array());
    std::string below;
    for (int i = 0; i < 12 && below.empty(); ++i) {
        json row = Rect(r, "Row" + std::to_string(i));
        double top = row[1].get<double>() + row[3].get<double>(),
               centre = row[1].get<double>() + row[3].get<double>() / 2;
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
    // The dial filled a quarter from the top, clockwise, shows only its upper-right quarter.
    auto dialColour = [](Rgb c) { return c.r > 200 && c.g > 70 && c.g < 140 && c.b < 90; };
    ASSERT_TRUE(ElementCentre(r, p, "Dial", x, y));
    json dial = Rect(r, "Dial");
    int q = int(dial[2].get<double>() / 4);
    EXPECT_GT(p.ShareNear(x + q, y - q, q / 3, dialColour), 0.9) << "upper-right quarter missing";
    for (auto [dx, dy] : {std::pair{-q, -q}, {-q, q}, {q, q}})
        EXPECT_EQ(p.ShareNear(x + dx, y + dy, q / 3, dialColour), 0.0) << "quarter " << dx << "," << dy << " drawn";
    // The labels are legible.
    if (OcrInstalled()) {
        std::string text = ReadText(p, 0, 0, p.width(), p.height(), WindowRun::OutputDir() + "/ui-gallery.ocr.png");
        EXPECT_NE(text.find("Settings"), std::string::npos) << text;
        EXPECT_NE(text.find("Row 3"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace golf::testing
