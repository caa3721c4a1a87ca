// The single-player screen as a player reads it: every number on its chip with an icon and a caption, at 16:9 and
// at a phone's 19.5:9, and the finish view on a panel of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ocr.h"
#include "Picture.h"
#include "WindowRun.h"
#include "WindowTestBase.h"

namespace golf::testing {
namespace {

using nlohmann::json;
using HudWindowTest = WindowTestBase;

// One row per chip. `chip` doubles as the prefix for two more element names, "<chip>Icon" and
// "<chip>Caption", so all three must be renamed together.
struct ChipRow {
    const char* chip;
    const char* caption;
    const char* value;
    // A plain function pointer, so the lambdas in the table must stay capture-free.
    bool (*iconColour)(Rgb);
};

const std::vector<ChipRow>& Chips() {
    static const std::vector<ChipRow> chips{
        {"StrokesChip", "Strokes", "ShotText", [](Rgb c) { return c.r > 220 && c.g > 220 && c.b > 220; }},
        {"ThreeStarPanel", "Par", "ParText", [](Rgb c) { return c.r > 200 && c.g < 120 && c.b < 120; }},
        {"CashChip", "Cash", "CoinsText", [](Rgb c) { return c.r > 220 && c.g > 170 && c.b < 90; }},
        {"XpChip", "XP", "XText", [](Rgb c) { return c.b > 220 && c.g > 180 && c.r < 150; }},
    };
    return chips;
}

// Top-left origin picture box of a reported element.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    // Shared edges count as inside. The all-zero box of an absent element is inside only a box
    // that reaches the picture's origin.
    bool Inside(const Box& o) const { return x >= o.x && y >= o.y && x + w <= o.x + o.w && y + h <= o.y + o.h; }
    // Strict comparisons let boxes touch: with x 0, w 10 beside x 10, the test 10 < 0 + 10 fails,
    // so they do not overlap.
    bool Overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};
// Answers an all-zero box when the element is not reported, so callers that need it present must
// check its width.
Box BoxOf(const WindowResult& r, int pictureHeight, const std::string& name) {
    json e = r.out["screen"]["ui"].value(name, json());
    if (!e.is_array()) return {};
    Box b{int(e[0].get<double>()), 0, int(e[2].get<double>()), int(e[3].get<double>())};
    // The report measures y upwards from the bottom edge, the picture downwards from the top: in a
    // 720-pixel picture, an element at y 600 with height 80 starts at 720 - 600 - 80 = 40.
    b.y = pictureHeight - int(e[1].get<double>()) - b.h;
    return b;
}

TEST_F(HudWindowTest, EveryNumberSitsOnAChipWithItsIconAndCaptionAtBothAspectRatios) {
    json script = Script(PlayHole(), {json{{"frames", 20}}});
    ASSERT_TRUE(OcrInstalled());
    for (const char* size : {"1280x720", "1248x576"}) {
        const std::string name = std::string("hud-") + size;
        WindowResult r = WindowRun::Run(display(), script, name, {"--size", size});
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        Picture p = Picture::Load(r.screenshot);
        ASSERT_FALSE(p.empty());
        const Box screen{0, 0, p.width(), p.height()};
        // Seeded with the level text, so the chips must keep clear of it as well as of one
        // another.
        std::vector<Box> placed{BoxOf(r, p.height(), "LevelText")};
        for (const ChipRow& row : Chips()) {
            const Box chip = BoxOf(r, p.height(), row.chip);
            // Must come first: an absent chip's zero box would pass both the window and the
            // overlap checks below.
            ASSERT_GT(chip.w, 0) << row.chip << " is not shown at " << size;
            EXPECT_TRUE(chip.Inside(screen)) << row.chip << " leaves the window at " << size;
            for (const Box& other : placed) EXPECT_FALSE(chip.Overlaps(other)) << row.chip << " overlaps at " << size;
            placed.push_back(chip);
            EXPECT_TRUE(BoxOf(r, p.height(), row.value).Inside(chip)) << row.value << " is off its chip";
            const Box icon = BoxOf(r, p.height(), std::string(row.chip) + "Icon");
            // Samples the middle of the icon, three fifths down: a 40x40 icon at (100, 20) is
            // probed at (120, 44).
            EXPECT_GT(p.ShareNear(icon.x + icon.w / 2, icon.y + icon.h * 3 / 5, 2, row.iconColour), 0.5)
                << row.chip << "'s icon is not drawn at " << size;
            const Box caption = BoxOf(r, p.height(), std::string(row.chip) + "Caption");
            // The region grows by 4 pixels on each side, hence 8 on width and height. Size and
            // chip are both in the OCR picture's path, so no pass overwrites another's.
            std::string read =
                ReadText(p, caption.x - 4, caption.y - 4, caption.w + 8, caption.h + 8,
                         WindowRun::OutputDir() + "/" + name + "." + row.chip + ".ocr.png", {false, true, ""});
            EXPECT_NE(read.find(row.caption), std::string::npos) << row.chip << " at " << size << ": read " << read;
        }
    }
}

TEST_F(HudWindowTest, TheFinishViewSitsOnADarkPanelHoldingItsTitleAndButtons) {
    json script =
        Script(PlayHole(), {json{{"shot", {{"direction", {0, 0, 1}}, {"value", 1.2}}}},
                            json{{"until", {{"text", {{"name", "Title"}, {"is", "Level Complete"}}}}}, {"timeout", 15}},
                            json{{"wait", 1.5}}});
    WindowResult r = WindowRun::Run(display(), script, "finish-panel");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText << r.out.dump();
    Picture p = Picture::Load(r.screenshot);
    ASSERT_FALSE(p.empty());
    const Box panel = BoxOf(r, p.height(), "EndPanel");
    // Also stops the test when the panel is absent, since its width is then 0.
    ASSERT_GT(panel.w, p.width() / 2);
    for (const char* inside : {"Title", "LevelText", "CoinsText", "RetryButton", "NextLevelButton", "MainMenuButton"})
        EXPECT_TRUE(BoxOf(r, p.height(), inside).Inside(panel)) << inside << " is off the panel";
    // The course no longer shows through: the panel's left margin is dark.
    auto dark = [](Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b < 70; };
    // Needs more than nine tenths dark, so a little bright detail is tolerated; a grey of 60
    // counts as dark, one of 80 does not.
    EXPECT_GT(p.ShareNear(panel.x + 40, panel.y + panel.h / 2, 10, dark), 0.9);
    // A second probe near the top right corner, so a panel that is dark only on its left fails.
    EXPECT_GT(p.ShareNear(panel.x + panel.w - 40, panel.y + 40, 10, dark), 0.9);
}

}  // namespace
}  // namespace golf::testing
