// The main menu in the real window: every tab with the screen it hosts, the settings, the name editor and the
// statistics window drawn with a legible title, what the hosted screens show read where they draw it, and the
// layout of a 16:9 window and of a phone's 19.5:9.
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
using MainMenuWindowTest = WindowTestBase;

struct Screen {
    std::string name;
    std::vector<json> steps;  // from the screen before
    std::string title;
    enum Where { PanelTop, HostedTop, Popup, StatsWindow } where = PanelTop;
};

std::string Shot(const std::string& screen) { return WindowRun::OutputDir() + "/main-menu." + screen + ".png"; }

const std::vector<Screen>& Walk() {
    auto tab = [](const char* button) { return std::vector<json>{json{{"click", button}}, json{{"wait", 0.5}}}; };
    static const std::vector<Screen> walk{
        {"play", {json{{"wait", 1.0}}}, "Play"},
        {"shop", tab("ShopTab"), "Shop", Screen::HostedTop},
        {"golf-bag", tab("BagButton"), "Golf Bag", Screen::HostedTop},
        {"avatars", tab("AvatarsButton"), "Avatars", Screen::HostedTop},
        {"profile", tab("ProfileTab"), "Profile"},
        // Offline, the board says so in a notice first.
        {"leaderboards",
         {json{{"click", "LeadersTab"}}, json{{"wait", 0.5}}, json{{"click", "Button0"}}, json{{"wait", 0.5}}},
         "Leaderboards"},
        {"calendar", tab("DailyTab"), "Daily Rewards", Screen::HostedTop},
        {"free-stuff", tab("FreeTab"), "Free Stuff", Screen::HostedTop},
        {"gifts",
         {json{{"click", "FriendsTab"}}, json{{"wait", 0.5}}, json{{"click", "GiftsFriendsTab"}}, json{{"wait", 0.3}}},
         "Friends"},
        {"settings", tab("SettingsButton"), "Settings"},
        {"edit-name", tab("EditNameButton"), "Edit Name", Screen::Popup},
        {"statistics",
         {json{{"click", "Button1"}}, json{{"wait", 0.5}}, json{{"click", "CloseOptionsButton"}}, json{{"wait", 0.5}},
          json{{"click", "FriendsTab"}}, json{{"wait", 0.5}}, json{{"click", "RankingFriendsTab"}}, json{{"wait", 0.3}},
          json{{"click", "RowBack"}}, json{{"wait", 0.5}}},
         "Statistics",
         Screen::StatsWindow},
    };
    return walk;
}

// Where a screen's title is, in picture pixels (top-left origin), from the canvas' layout at this window size.
void TitleRegion(const WindowResult& r, const Picture& p, Screen::Where where, int& x, int& y, int& w, int& h) {
    const double k = p.height() / 1080.0;  // pixels per canvas unit
    const int cx = p.width() / 2, cy = p.height() / 2;
    if (where == Screen::Popup) {
        x = cx - int(420 * k), y = cy - int(300 * k), w = int(840 * k), h = int(150 * k);
    } else if (where == Screen::StatsWindow) {
        x = cx - int(460 * k), y = cy - int(350 * k), w = int(920 * k), h = int(140 * k);
    } else {
        json area = r.out["screen"]["ui"]["PanelArea"];
        const int top = p.height() - int(area[1].get<double>() + area[3].get<double>());
        // A hosted screen is drawn smaller in its tab, its own title a little lower.
        const bool hosted = where == Screen::HostedTop;
        x = cx - int((hosted ? 350 : 460) * k), y = top + int((hosted ? 60 : 30) * k);
        w = int((hosted ? 700 : 920) * k), h = int((hosted ? 130 : 120) * k);
    }
}

TEST_F(MainMenuWindowTest, EveryScreenOfTheMenuShowsItsTitle) {
    json steps = json::array({json{{"load", "MainMenu"}}});
    for (const Screen& s : Walk()) {
        for (const json& step : s.steps) steps.push_back(step);
        steps.push_back(json{{"screenshot", Shot(s.name)}});
    }
    WindowResult r = WindowRun::Run(display(), json{{"steps", steps}}, "main-menu");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText << r.out.dump();
    ASSERT_TRUE(r.out["screen"]["ui"].contains("PanelArea"));
    ASSERT_TRUE(OcrInstalled());
    for (const Screen& s : Walk()) {
        Picture p = Picture::Load(Shot(s.name));
        ASSERT_FALSE(p.empty()) << s.name;
        EXPECT_GT(p.DistinctColours(), 20) << s.name << " looks blank";
        int x = 0, y = 0, w = 0, h = 0;
        TitleRegion(r, p, s.where, x, y, w, h);
        // A hosted screen's title is drawn small: read it as the letters it can hold.
        const std::string letters = s.where == Screen::HostedTop ? s.title : "";
        std::string read = ReadText(p, x, y, w, h, Shot(s.name + ".title.ocr"), {true, true, letters});
        EXPECT_NE(read.find(s.title), std::string::npos) << s.name << ": OCR read \"" << read << "\"";
    }
    // The statistics window is filled from the player's own ranking row.
    EXPECT_TRUE(r.out["screen"]["ui"].contains("StatsLogin"));
}

// A hosted screen's own texts, read where the screen draws them after its tab opened in the menu.
TEST_F(MainMenuWindowTest, TheHostedScreensShowTheirContentsInTheMenu) {
    struct Case {
        const char* name;
        std::vector<json> steps;
        const char* element;
        const char* expected;
        OcrOptions options;
    };
    auto tab = [](const char* button) { return std::vector<json>{json{{"click", button}}, json{{"wait", 0.5}}}; };
    const Case cases[] = {
        {"shop-price", tab("ShopTab"), "Price.com.ardo.cash3", "14,99", {false, true, "0123456789,."}},
        {"profile-name", tab("ProfileTab"), "UserName", "Guest", {false, true, ""}},  // a new player is a guest
        {"trophy-board",
         {json{{"click", "LeadersTab"}}, json{{"wait", 0.5}}, json{{"click", "Button0"}}, json{{"wait", 0.5}}},
         "LoadingText",
         "Not Logged In",
         {false, true, ""}},
        {"calendar-claim", tab("DailyTab"), "TimeDue", "claim your reward", {false, true, ""}},
        {"cash-counter", {json{{"wait", 1.0}}}, "CashText", "150", {false, true, "0123456789"}},
    };
    ASSERT_TRUE(OcrInstalled());
    for (const Case& c : cases) {
        json steps = json::array({json{{"load", "MainMenu"}}, json{{"wait", 0.5}}});
        for (const json& step : c.steps) steps.push_back(step);
        WindowResult r = WindowRun::Run(display(), json{{"steps", steps}}, std::string("main-menu-") + c.name);
        ASSERT_EQ(r.exitCode, 0) << c.name << r.stderrText;
        const json e = r.out["screen"]["ui"].value(c.element, json());
        ASSERT_TRUE(e.is_array()) << c.name << ": no " << c.element << " on screen";
        Picture p = Picture::Load(r.screenshot);
        const int pad = 8, x = int(e[0].get<double>()) - pad, w = int(e[2].get<double>()) + 2 * pad;
        const int h = int(e[3].get<double>()) + 2 * pad, y = p.height() - int(e[1].get<double>()) - h + pad;
        std::string read =
            ReadText(p, x, y, w, h, WindowRun::OutputDir() + "/main-menu." + c.name + ".ocr.png", c.options);
        EXPECT_NE(read.find(c.expected), std::string::npos) << c.name << ": OCR read \"" << read << "\"";
    }
}

// The top bar and the tab bar span the window edge to edge at 16:9 and at a phone's 19.5:9, and the counters
// keep clear of the name.
TEST_F(MainMenuWindowTest, TheBarsSpanTheWindowAtBothAspectRatios) {
    json script = {{"steps", json::array({json{{"load", "MainMenu"}}, json{{"wait", 1.0}}})}};
    for (const char* size : {"1280x720", "1248x576"}) {
        WindowResult r = WindowRun::Run(display(), script, std::string("main-menu-") + size, {"--size", size});
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        const json ui = r.out["screen"]["ui"];
        const double width = r.out["screen"]["width"].get<double>();
        for (const char* bar : {"TopBar", "BottomMenu"}) {
            ASSERT_TRUE(ui.contains(bar)) << bar;
            EXPECT_NEAR(ui[bar][0].get<double>(), 0, 0.5) << bar << " at " << size;
            EXPECT_NEAR(ui[bar][2].get<double>(), width, 0.5) << bar << " at " << size;
        }
        const auto right = [&](const char* e) { return ui[e][0].get<double>() + ui[e][2].get<double>(); };
        EXPECT_LE(right("SettingsButton"), width);
        EXPECT_GT(right("SettingsButton"), width - 40) << "the settings button sits at the right edge at " << size;
        EXPECT_LT(right("PlayerName"), ui["Cash"][0].get<double>()) << "the cash counter covers the name at " << size;
        EXPECT_LT(right("Cash"), ui["Gold"][0].get<double>()) << size;
        EXPECT_LT(right("Gold"), ui["SettingsButton"][0].get<double>()) << size;
        EXPECT_NEAR(right("FreeTab"), width, 20) << "the tab bar's last tab reaches the right edge at " << size;
    }
}

}  // namespace
}  // namespace golf::testing
