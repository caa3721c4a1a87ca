// The level map under Xvfb: the first page with its numbered buttons and stars in the River look, a locked level's
// popup, and a Castle page with the level panel open on its level.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "Ocr.h"
#include "Picture.h"
#include "WindowRun.h"
#include "WindowTestBase.h"

namespace golf::testing {
namespace {

using nlohmann::json;

class MapScreenTest : public WindowTestBase {
protected:
    // The red and green shares of a world's page colour in content/map/looks.json: the panel's shade darkens the
    // page, it does not change those shares.
    static std::pair<double, double> PageShares(const std::string& world) {
        std::ifstream in(std::string(GOLF_SOURCE_DIR) + "/content/map/looks.json");
        const json c = json::parse(in).at("worlds").at(world).at("background");
        const double sum = c[0].get<double>() + c[1].get<double>() + c[2].get<double>();
        return {c[0].get<double>() / sum, c[1].get<double>() / sum};
    }
    static double ShareOfColour(const Picture& p, std::pair<double, double> shares) {
        int hit = 0, total = 0;
        for (int y = 0; y < p.height(); y += 4)
            for (int x = 0; x < p.width(); x += 4, ++total) {
                const Rgb c = p.At(x, y);
                const double sum = c.r + c.g + c.b;
                if (sum < 30) continue;
                hit += std::abs(c.r / sum - shares.first) < 0.015 && std::abs(c.g / sum - shares.second) < 0.015;
            }
        return double(hit) / total;
    }
    // The text OCR reads on a shown element, padded by `pad` pixels (inset when negative).
    std::string Read(const WindowResult& r, const Picture& p, const std::string& name, int pad,
                     const OcrOptions& options) {
        const json e = Rect(r, name);
        EXPECT_TRUE(e.is_array()) << name << " is not shown";
        if (!e.is_array()) return {};
        const int x = int(e[0].get<double>()) - pad, w = int(e[2].get<double>()) + 2 * pad;
        const int h = int(e[3].get<double>()) + 2 * pad;
        const int y = p.height() - int(e[1].get<double>()) - int(e[3].get<double>()) - pad;
        return ReadText(p, x, y, w, h, WindowRun::OutputDir() + "/map." + name + ".ocr.png", options);
    }
    static json Stars(int level, int stars) {
        char key[32];
        std::snprintf(key, sizeof key, "Level.%03d.StarsCount", level);
        return json{{"set", {{"key", key}, {"int", stars}}}};
    }
    // Runs the steps in the window and reads its picture; OCR must be there to read it.
    bool Shoot(const json& steps, const std::string& name, WindowResult& r, Picture& p) {
        r = WindowRun::Run(display(), json{{"steps", steps}}, name);
        EXPECT_EQ(r.exitCode, 0) << r.stderrText << r.out.dump();
        p = Picture::Load(r.screenshot);
        EXPECT_FALSE(p.empty()) << r.screenshot;
        EXPECT_TRUE(OcrInstalled()) << "tesseract-ocr is part of the machine's setup";
        return r.exitCode == 0 && !p.empty() && OcrInstalled();
    }
    static json OpenMap() { return json::array({json{{"load", "MapScene"}}, json{{"frames", 20}}}); }
};

TEST_F(MapScreenTest, TheFirstPageShowsNumberedLevelsTheirStarsAndTheRiverLook) {
    json steps = json::array({Stars(1, 3), Stars(2, 1)});
    for (const json& s : OpenMap()) steps.push_back(s);
    WindowResult r;
    Picture p;
    ASSERT_TRUE(Shoot(steps, "map-first-page", r, p));
    // Open (1 to 3) and locked (4, 5) buttons alike carry their number; read inside the locked look's outline.
    for (int n : {1, 2, 3, 4, 5}) {
        const std::string read = Read(r, p, "MapLevel" + std::to_string(n), -20, {true, true, "0123456789"});
        EXPECT_NE(read.find(std::to_string(n)), std::string::npos) << "MapLevel" << n << ": OCR read " << read;
    }
    const std::string title = Read(r, p, "MapTitle0", 6, {true, true, ""});
    EXPECT_NE(title.find("River 1"), std::string::npos) << "OCR read: " << title;
    EXPECT_GT(ShareOfColour(p, PageShares("River")), 0.3) << "the page is not in the River look";
    EXPECT_LT(ShareOfColour(p, PageShares("Castle")), 0.05);
    // Level 1's three stars are lit gold, level 2 shows one, level 3 none.
    auto gold = [](Rgb c) { return c.r > 220 && c.g > 170 && c.b < 90; };
    auto litStars = [&](int level) {
        int lit = 0;
        for (int s = 1; s <= 3; ++s) {
            int x = 0, y = 0;
            if (!ElementCentre(r, p, "MapLevel" + std::to_string(level) + "StarSlot" + std::to_string(s), x, y))
                continue;
            lit += p.ShareNear(x, y, 6, gold) > 0.5;
        }
        return lit;
    };
    EXPECT_EQ(litStars(1), 3);
    EXPECT_EQ(litStars(2), 1);
    EXPECT_EQ(litStars(3), 0);
}

TEST_F(MapScreenTest, ALockedLevelSaysSoOnScreen) {
    json steps = OpenMap();
    steps.push_back(json{{"click", "MapLevel2"}});
    steps.push_back(json{{"until", {{"popup", "Popup1"}}}, {"timeout", 1}});
    steps.push_back(json{{"wait", 0.8}});
    WindowResult r;
    Picture p;
    ASSERT_TRUE(Shoot(steps, "map-locked", r, p));
    const std::string read = ReadText(p, 0, 0, p.width(), p.height(), WindowRun::OutputDir() + "/map-locked.ocr.png");
    EXPECT_NE(read.find("Level Locked"), std::string::npos) << "OCR read: " << read;
    EXPECT_NE(read.find("Please Pass Unlocked Level to Unlock!"), std::string::npos) << "OCR read: " << read;
}

TEST_F(MapScreenTest, ACastlePageWithTheLevelPanelOpenShowsTheLevelsNumber) {
    json steps = json::array({Stars(24, 2), json{{"set", {{"key", "MapPage"}, {"int", 3}}}}});
    for (const json& s : OpenMap()) steps.push_back(s);
    steps.push_back(json{{"click", "MapLevel25"}});
    steps.push_back(json{{"until", {{"node", "LoadPanel"}}}, {"timeout", 1}});
    steps.push_back(json{{"wait", 0.8}});
    WindowResult r;
    Picture p;
    ASSERT_TRUE(Shoot(steps, "map-castle-panel", r, p));
    const std::string number = Read(r, p, "LoadPanelLevel", 8, {true, true, "0123456789"});
    EXPECT_NE(number.find("25"), std::string::npos) << "OCR read: " << number;
    const std::string title = Read(r, p, "LoadPanelTitle", 8, {true, true, ""});
    EXPECT_NE(title.find("Level"), std::string::npos) << "OCR read: " << title;
    const std::string play = Read(r, p, "PlayButton", 4, {true, true, ""});
    EXPECT_NE(play.find("Play"), std::string::npos) << "OCR read: " << play;
    // Around the panel the shaded page is the Castle's, not the first page's River.
    EXPECT_GT(ShareOfColour(p, PageShares("Castle")), 0.15) << "the page behind the panel is not in the Castle look";
    EXPECT_LT(ShareOfColour(p, PageShares("River")), 0.05);
}

}  // namespace
}  // namespace golf::testing
