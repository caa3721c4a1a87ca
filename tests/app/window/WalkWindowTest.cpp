// The new player's walk through the whole app in the real window, against a real golf-backend: one run of the
// window for the whole walk, a screenshot of every screen it passes, OCR finding on each what a player looks for
// there, and the same stored keys and server record as the headless walk.
//
// The server harness first: it names gtest's `testing`, which golf::testing would hide.
#include "NewPlayerWalk.h"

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

// A screen of the walk: the label of the script's step that shows it, and texts on it a player looks for.
struct WalkScreen {
    const char* label;
    std::vector<const char*> texts;
};

const std::vector<WalkScreen>& Screens() {
    static const std::vector<WalkScreen> screens{
        {"menu", {"Levels", "Match Offers"}},
        {"map", {"Menu"}},
        {"hole", {"Par"}},
        {"level end", {"Level Complete", "Next"}},
        {"map after level", {"Menu"}},
        {"lobby", {"Finding Players"}},
        {"match", {"Emote"}},
        {"match end", {"Menu", "Retry"}},
        {"leaderboard", {"Leaderboards"}},
        {"calendar", {"Daily Rewards", "Claim"}},
        {"shop", {"Shop"}},
        {"golf bag", {"Golf Bag", "In Use"}},
        {"settings", {"Settings", "Edit Name"}},
        {"edit name", {"Edit Name", "Walker Ann"}},
    };
    return screens;
}

std::string ShotPath(const std::string& label) {
    std::string name = "walk-" + label;
    for (char& c : name)
        if (c == ' ') c = '-';
    return WindowRun::OutputDir() + "/" + name + ".png";
}

// The walk's script with a screenshot after each step that shows one of the screens.
json WithScreenshots(json script) {
    json steps = json::array();
    for (const json& step : script["steps"]) {
        steps.push_back(step);
        const std::string label = step.value("label", "");
        for (const WalkScreen& screen : Screens())
            if (label == screen.label) steps.push_back({{"screenshot", ShotPath(label)}});
    }
    script["steps"] = steps;
    return script;
}

TEST_F(WalkWindowTest, ANewPlayersWalkShowsEveryScreenWithWhatThePlayerLooksFor) {
    if (!OcrInstalled()) GTEST_SKIP() << "tesseract is not installed";
    NewPlayerWalk walk;
    for (const WalkScreen& screen : Screens()) std::filesystem::remove(ShotPath(screen.label));
    // One frame in thirty drawn: the match alone runs thousands of frames, and every screenshot is drawn anyway.
    WindowResult r = WindowRun::Run(display(), WithScreenshots(NewPlayerWalk::Script()), "walk",
                                    {"--store", walk.Store().string(), "--backend", walk.Url(), "--draw-every", "30"});
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    walk.Check(r.out);
    for (const WalkScreen& screen : Screens()) {
        Picture p = Picture::Load(ShotPath(screen.label));
        ASSERT_FALSE(p.empty()) << "no screenshot of the " << screen.label;
        const std::string text = ReadText(p, 0, 0, p.width(), p.height(), ShotPath(std::string(screen.label) + " ocr"));
        for (const char* wanted : screen.texts)
            EXPECT_NE(text.find(wanted), std::string::npos) << screen.label << ": OCR read: " << text;
    }
}

}  // namespace
}  // namespace golf::testing
