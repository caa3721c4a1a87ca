// The new player's walk through the whole app in the real window, against a real golf-backend: one run of the
// window for the whole walk, a screenshot of every screen it passes, OCR finding on each what a player looks for
// there, and the same stored keys and server record as the headless walk.
//
// The server harness first: it names gtest's `testing`, which golf::testing would hide.
#include "NewPlayerWalk.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "Ocr.h"
#include "Picture.h"
#include "WindowRun.h"
#include "WindowTestBase.h"

namespace golf::testing {
namespace {

using nlohmann::json;
using WalkWindowTest = WindowTestBase;

// A screen of the walk: the label of the script's step that shows it, and what a player looks for on it: a UI
// element and a text OCR must find inside it.
struct Sought {
    const char* element;
    const char* text;
};
struct WalkScreen {
    const char* label;
    std::vector<Sought> sought;
};

const std::vector<WalkScreen>& Screens() {
    static const std::vector<WalkScreen> screens{
        {"menu", {{"PlayPanelTitle", "Play"}, {"MatchOffersTitle", "Match Offers"}, {"LevelsButton", "Levels"}}},
        {"map", {{"MapTitle0", "River 1"}, {"MenuButton", "Menu"}}},
        {"hole", {{"StrokesChipCaption", "Strokes"}, {"ThreeStarPanelCaption", "Par"}, {"CashChipCaption", "Cash"}}},
        {"level end", {{"Title", "Level Complete"}, {"NextLevelButton", "Next"}}},
        {"map after level", {{"MapTitle0", "River 1"}, {"MenuButton", "Menu"}}},
        {"lobby", {{"LobbyTitle", "Finding Players"}}},
        {"match", {{"ChatButton", "Emote"}}},
        {"match end", {{"MainMenuButton", "Menu"}, {"RetryButton", "Retry"}}},
        {"leaderboard", {{"LeaderboardPanelTitle", "Leaderboards"}, {"LeaderTypeText", "Weekly"}}},
        {"calendar", {{"DailyTitle", "Daily Rewards"}, {"ClaimButton", "Claim"}}},
        {"shop", {{"ShopTitle", "Shop"}}},
        {"golf bag", {{"BagTitle", "Golf Bag"}, {"golf.ardo.ball1", "In Use"}}},
        {"settings", {{"OptionsPanelTitle", "Settings"}, {"EditNameButton", "Edit Name"}}},
        {"edit name", {{"Label0", "Edit Name"}, {"NameInput", "Walker Ann"}}},
    };
    return screens;
}

std::string FileName(const std::string& label) {
    std::string name = "walk-" + label;
    for (char& c : name)
        if (c == ' ') c = '-';
    return WindowRun::OutputDir() + "/" + name;
}

// The walk's script with a screenshot after each step that shows one of the screens, and a snapshot of where
// everything is on it.
json WithScreenshots(json script) {
    json steps = json::array();
    for (const json& step : script["steps"]) {
        steps.push_back(step);
        const std::string label = step.value("label", "");
        for (const WalkScreen& screen : Screens())
            if (label == screen.label) {
                steps.push_back({{"screenshot", FileName(label) + ".png"}});
                steps.push_back({{"snapshot", "screen " + label}});
            }
    }
    script["steps"] = steps;
    return script;
}

// Lower case without blanks: OCR often runs the words of a small label together.
std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Whether OCR finds the text inside the element's rect as the snapshot gives it (bottom-left origin), a little
// enlarged: read as it is, then as a light label on a button or a dark panel. `read` gets what it read.
bool ElementReads(const Picture& p, const json& snapshot, const Sought& sought, const std::string& file,
                  std::string& read) {
    const json rect = snapshot["screen"]["ui"].value(sought.element, json());
    read = "(" + std::string(sought.element) + " is not on the screen)";
    if (!rect.is_array()) return false;
    constexpr int kMargin = 6;
    const int x = std::max(0, int(rect[0].get<double>()) - kMargin);
    const int top = std::max(0, p.height() - int(rect[1].get<double>() + rect[3].get<double>()) - kMargin);
    const int w = std::min(p.width() - x, int(rect[2].get<double>()) + 2 * kMargin);
    const int h = std::min(p.height() - top, int(rect[3].get<double>()) + 2 * kMargin);
    // As it is; a white label with only white as ink (a cloud drifting behind the panel is not); a button's white
    // label on its blue, everything but the blue as ink.
    const OcrOptions attempts[] = {{false, true, "", 216}, {true, true, "", 216}, {true, true, "", 180}};
    const std::string wanted = Squeezed(sought.text);
    read.clear();
    for (const OcrOptions& options : attempts) {
        read += ReadText(p, x, top, w, h, file, options) + " | ";
        if (Squeezed(read).find(wanted) != std::string::npos) return true;
    }
    return false;
}

// The golf bag's ball tiles all lie on its panel (rects from the left, bottom, width and height).
void ExpectTilesOnTheBag(const json& ui) {
    const json bag = ui.value("GolfBag", json());
    ASSERT_TRUE(bag.is_array()) << "no golf bag on the screen";
    const auto right = [](const json& r) { return r[0].get<double>() + r[2].get<double>(); };
    const auto top = [](const json& r) { return r[1].get<double>() + r[3].get<double>(); };
    int tiles = 0;
    for (auto it = ui.begin(); it != ui.end(); ++it) {
        if (!it.key().starts_with("golf.ardo.ball")) continue;
        ++tiles;
        const json& r = it.value();
        EXPECT_TRUE(r[0] >= bag[0] && right(r) <= right(bag) && r[1] >= bag[1] && top(r) <= top(bag))
            << it.key() << " at " << r << " is off the bag's panel " << bag;
    }
    EXPECT_GT(tiles, 10);
}

TEST_F(WalkWindowTest, ANewPlayersWalkShowsEveryScreenWithWhatThePlayerLooksFor) {
    if (!OcrInstalled()) GTEST_SKIP() << "tesseract is not installed";
    NewPlayerWalk walk;
    for (const WalkScreen& screen : Screens()) std::filesystem::remove(FileName(screen.label) + ".png");
    // One frame in thirty drawn: the match alone runs thousands of frames, and every screenshot is drawn anyway.
    WindowResult r = WindowRun::Run(display(), WithScreenshots(NewPlayerWalk::Script()), "walk",
                                    {"--store", walk.Store().string(), "--backend", walk.Url(), "--draw-every", "30"});
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    walk.Check(r.out);
    ExpectTilesOnTheBag(r.out["snapshots"]["screen golf bag"]["screen"]["ui"]);
    for (const WalkScreen& screen : Screens()) {
        Picture p = Picture::Load(FileName(screen.label) + ".png");
        ASSERT_FALSE(p.empty()) << "no screenshot of the " << screen.label;
        const json& snapshot = r.out["snapshots"]["screen " + std::string(screen.label)];
        for (size_t i = 0; i < screen.sought.size(); ++i) {
            const Sought& s = screen.sought[i];
            std::string read;
            EXPECT_TRUE(
                ElementReads(p, snapshot, s, FileName(screen.label) + ".ocr" + std::to_string(i) + ".png", read))
                << screen.label << ": " << s.element << " should read \"" << s.text << "\", OCR read: " << read;
        }
    }
}

}  // namespace
}  // namespace golf::testing
