// golf-courses sheet on a private Xvfb: a grid of labelled tiles, each a hole seen from above on its own turf.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ChildProcess.h"
#include "Ocr.h"
#include "WindowTestBase.h"

namespace golf::testing {
namespace {

// What a person finds on the sheet: tiles of 320 x 180 with 4 pixels between them and round the edge, a label strip
// of 30 pixels along each tile's bottom.
constexpr int kTileW = 320, kTileH = 180, kGap = 4, kLabelH = 30;

struct Hole {
    std::string name;
    std::string file;  // under content/courses
    int par;
};
// Map holes in catalogue order, then match holes.
const Hole kHoles[] = {
    {"River1_1", "River1_1.json", 3}, {"Castle3_8", "Castle3_8.json", 2}, {"Race_01", "match/Race_01.json", 3}};

// Text as OCR can tell it apart: without spaces and underscores, and with the letters the label's font draws almost
// like digits (O, l, I) taken as those digits.
std::string Legible(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ' ' || c == '_' || c == '\n') continue;
        out += c == 'O' ? '0' : (c == 'l' || c == 'I') ? '1' : c;
    }
    return out;
}

class ContactSheetTest : public WindowTestBase {
protected:
    static int TileX(int i, int columns) { return kGap + (i % columns) * (kTileW + kGap); }
    static int TileY(int i, int columns) { return kGap + (i / columns) * (kTileH + kGap); }

    // The hole's green colours from its file, 0..255.
    static std::vector<Rgb> Greens(const std::string& file) {
        std::ifstream in(std::string(GOLF_SOURCE_DIR) + "/content/courses/" + file);
        const json course = json::parse(in, nullptr, false);
        std::vector<Rgb> colours;
        for (const json& g : course.value("greens", json::array())) {
            const json c = g.value("color", json::array());
            if (c.size() == 3)
                colours.push_back(
                    {int(c[0].get<double>() * 255), int(c[1].get<double>() * 255), int(c[2].get<double>() * 255)});
        }
        return colours;
    }
};

TEST_F(ContactSheetTest, EveryHoleIsATileOfItsTurfLabelledWithItsName) {
    const std::string out = WindowRun::OutputDir() + "/contact-sheet.png";
    std::filesystem::remove(out);
    const int columns = 2;
    ChildProcess sheet({std::string(GOLF_BIN_DIR) + "/golf-courses", "sheet", out, "--only",
                        "Race_01,Castle3_8,River1_1", "--columns", std::to_string(columns)},
                       WindowRun::ChildEnv(display()), WindowRun::OutputDir() + "/contact-sheet");
    ASSERT_EQ(sheet.Wait(240), 0) << sheet.Stderr();
    const Picture p = Picture::Load(out);
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.width(), kGap + columns * (kTileW + kGap));
    EXPECT_EQ(p.height(), kGap + 2 * (kTileH + kGap));

    ASSERT_TRUE(OcrInstalled()) << "tesseract-ocr is part of the machine's setup";
    const int n = int(std::size(kHoles));
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(kHoles[i].name);
        const std::vector<Rgb> greens = Greens(kHoles[i].file);
        ASSERT_FALSE(greens.empty());
        // Lit and striped, the turf stays near the colour the file gives it.
        const auto turf = [&](Rgb c) {
            return std::any_of(greens.begin(), greens.end(), [&](Rgb g) {
                return std::abs(c.r - g.r) < 45 && std::abs(c.g - g.g) < 45 && std::abs(c.b - g.b) < 45;
            });
        };
        const int cx = TileX(i, columns) + kTileW / 2, cy = TileY(i, columns) + kTileH / 2;
        EXPECT_GT(p.ShareNear(cx, cy, 60, turf), 0.2) << "no turf round the tile's centre";

        for (int j = 0; j < i; ++j) {
            int differing = 0;
            for (int y = 0; y < kTileH - kLabelH; ++y)
                for (int x = 0; x < kTileW; ++x) {
                    const Rgb a = p.At(TileX(i, columns) + x, TileY(i, columns) + y);
                    const Rgb b = p.At(TileX(j, columns) + x, TileY(j, columns) + y);
                    differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 24;
                }
            EXPECT_GT(double(differing) / (kTileW * (kTileH - kLabelH)), 0.2) << "looks like " << kHoles[j].name;
        }

        OcrOptions ocr;
        ocr.lightText = true;
        ocr.singleLine = true;
        const std::string label = ReadText(p, TileX(i, columns), TileY(i, columns) + kTileH - kLabelH, kTileW, kLabelH,
                                           WindowRun::OutputDir() + "/contact-sheet-label.png", ocr);
        const std::string expected = Legible(kHoles[i].name + " par " + std::to_string(kHoles[i].par));
        EXPECT_NE(Legible(label).find(expected), std::string::npos) << "the label reads \"" << label << "\"";
    }
    // The tile after the last is the sheet's own background, not a hole.
    EXPECT_LT(
        p.ShareNear(TileX(n, columns) + kTileW / 2, TileY(n, columns) + kTileH / 2, 60, [](Rgb c) { return c.g > 60; }),
        0.01);
}

TEST_F(ContactSheetTest, ANameThatIsNoHoleIsRefused) {
    const std::string out = WindowRun::OutputDir() + "/contact-sheet-refused.png";
    std::filesystem::remove(out);
    ChildProcess sheet({std::string(GOLF_BIN_DIR) + "/golf-courses", "sheet", out, "--only", "River1_1,Nowhere_9"},
                       WindowRun::ChildEnv(display()), WindowRun::OutputDir() + "/contact-sheet-refused");
    EXPECT_EQ(sheet.Wait(240), 2);
    EXPECT_NE(sheet.Stderr().find("Nowhere_9"), std::string::npos) << sheet.Stderr();
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace golf::testing
