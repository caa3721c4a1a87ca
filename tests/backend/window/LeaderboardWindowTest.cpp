// The trophy leaderboard as a player sees it: the real window on a private Xvfb, signed in to a real golf-backend
// whose weekly tier board holds the player and three others.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

// The server harness first: it names gtest's `testing`, which golf::testing would hide.
#include "harness.hpp"

#include "Ocr.h"
#include "Picture.h"
#include "WindowRun.h"
#include "XvfbServer.h"
#include "crypto.hpp"

namespace golf::testing {
namespace {

namespace server = golf::backend::test;
using nlohmann::json;

// A real golf-backend of the development title (the one the game's title file names) and the game's device,
// whose install id is the file beside its store.
class LeaderboardWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
        if (!OcrInstalled()) GTEST_SKIP() << "tesseract is not installed";
        display_.emplace(1280, 720);
        ASSERT_FALSE(display_->display().empty()) << display_->error();
        auto title = server::write_title(dir_.path(), {{"title_id", "GOLFDEV"}});
        db_ = server::database_for(server::Engine::sqlite, dir_.path());
        backend_.emplace(title, *db_, dir_.path());
        client_.emplace(backend_->port());
        std::ofstream(dir_.path() / "device-id") << device_ << "\n";
    }

    // Signs a device in, from a country when given, and adds to a statistic.
    void Score(const std::string& device, const std::string& name, const std::string& statistic, int64_t value,
               const std::string& country = "") {
        json body = {{"title_id", "GOLFDEV"}, {"device_id", device}, {"create_account", true}};
        if (!country.empty()) body.update({{"country_code", country}, {"continent_code", "EU"}});
        server::Response login = client_->post("/v1/login/android", body);
        ASSERT_EQ(login.status, 200) << login.body;
        std::string ticket = login.body["session_ticket"];
        if (!name.empty()) client_->post("/v1/player/display-name", {{"display_name", name}}, ticket);
        server::Response s =
            client_->post("/v1/statistics", {{"statistics", {{{"name", statistic}, {"value", value}}}}}, ticket);
        ASSERT_EQ(s.status, 200) << s.body;
    }

    // The game signs in on the loading screen, opens the board and waits for its rows; the screenshot and the
    // text OCR reads on it.
    Picture Open(const std::string& action, const std::string& name, std::string& text) {
        json script = {{"steps",
                        {{{"load", "1_Loading"}},
                         {{"backend_settle", 15}},
                         {{"debug", action}},
                         {{"backend_settle", 15}},
                         {{"wait", 1.0}},
                         {{"backend_settle", 15}},
                         {{"frames", 5}}}}};
        WindowResult r = WindowRun::Run(display_->display(), script, name,
                                        {"--store", (dir_.path() / "settings.sqlite").string(), "--backend",
                                         "http://127.0.0.1:" + std::to_string(backend_->port())});
        EXPECT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(r.out["backend"]["state"], "SignedIn") << r.out["backend"];
        Picture p = Picture::Load(r.screenshot);
        if (!p.empty())
            text = ReadText(p, 0, 0, p.width(), p.height(), WindowRun::OutputDir() + "/" + name + ".ocr.png");
        return p;
    }

    // Pixels of the own row's orange (255, 152, 0); nothing else on a board is that colour.
    static int OrangePixels(const Picture& p) {
        int orange = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) {
                Rgb c = p.At(x, y);
                orange += c.r > 220 && c.g > 120 && c.g < 185 && c.b < 60;
            }
        return orange;
    }

    const std::string device_ = golf::backend::random_hex(16);
    std::optional<XvfbServer> display_;
    server::TempDir dir_;
    std::optional<server::DatabaseTarget> db_;
    std::optional<server::ServerProcess> backend_;
    std::optional<server::Client> client_;
};

TEST_F(LeaderboardWindow, AFilledTrophyBoardShowsTheRowsWithThePlayerAsYouInOrange) {
    Score(device_, "", "Level2", 50);
    Score("other-a", "Albatross", "Level2", 90, "DE");
    Score("other-b", "Birdie", "Level2", 70, "CK");
    Score("other-c", "Condor", "Level2", 30);
    std::string text;
    Picture p = Open("ShowTrophyBoard", "trophy-board", text);
    ASSERT_FALSE(p.empty());
    for (const char* word : {"You", "Albatross", "Birdie", "Condor", "Germany", "Weekly", "Beginners"})
        EXPECT_NE(text.find(word), std::string::npos) << "OCR read: " << text;
    EXPECT_GT(OrangePixels(p), 40) << "no orange name on the board";
}

TEST_F(LeaderboardWindow, AnEmptyTrophyBoardSaysSo) {
    std::string text;
    Picture p = Open("ShowTrophyBoard", "empty-trophy-board", text);
    ASSERT_FALSE(p.empty());
    for (const char* word : {"Weekly", "Beginners", "No one is on this board yet"})
        EXPECT_NE(text.find(word), std::string::npos) << "OCR read: " << text;
    EXPECT_EQ(text.find("Loading"), std::string::npos) << "OCR read: " << text;
}

TEST_F(LeaderboardWindow, TheDailyBoardShowsTodaysTierRowsWithGroupedValues) {
    for (int i = 0; i < 25; ++i) Score("daily-" + std::to_string(i), "Eagle" + std::to_string(i), "Level101", 1000 + i);
    Score(device_, "", "Level101", 5);
    std::string text;
    Picture p = Open("ShowDailyBoard", "daily-board", text);
    ASSERT_FALSE(p.empty());
    for (const char* word : {"Beginners", "Eagle24", "1,024"})
        EXPECT_NE(text.find(word), std::string::npos) << "OCR read: " << text;
}

}  // namespace
}  // namespace golf::testing
