// The trophy leaderboard as a player sees it: the real window on a private Xvfb, signed in to a real golf-backend
// whose weekly tier board holds the player and three others.
#include <gtest/gtest.h>

#include <fstream>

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

// Signs a device in to the development title (the one the game's title file names) and adds to a statistic.
void Score(server::Client& c, const std::string& device, const std::string& name, int64_t value,
           const std::string& country = "") {
    json body = {{"title_id", "GOLFDEV"}, {"device_id", device}, {"create_account", true}};
    if (!country.empty()) body.update({{"country_code", country}, {"continent_code", "EU"}});
    server::Response login = c.post("/v1/login/android", body);
    ASSERT_EQ(login.status, 200) << login.body;
    std::string ticket = login.body["session_ticket"];
    if (!name.empty()) c.post("/v1/player/display-name", {{"display_name", name}}, ticket);
    server::Response s = c.post("/v1/statistics", {{"statistics", {{{"name", "Level2"}, {"value", value}}}}}, ticket);
    ASSERT_EQ(s.status, 200) << s.body;
}

TEST(LeaderboardWindow, AFilledTrophyBoardShowsTheRowsWithThePlayerAsYouInOrange) {
    if (!XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    if (!OcrInstalled()) GTEST_SKIP() << "tesseract is not installed";
    XvfbServer display(1280, 720);
    ASSERT_FALSE(display.display().empty()) << display.error();

    server::TempDir dir;
    auto title = server::write_title(dir.path(), {{"title_id", "GOLFDEV"}});
    auto db = server::database_for(server::Engine::sqlite, dir.path());
    server::ServerProcess backend(title, *db, dir.path());
    server::Client client(backend.port());
    // The game's device: its install id is the file beside its store.
    const std::string device = golf::backend::random_hex(16);
    std::ofstream(dir.path() / "device-id") << device << "\n";
    Score(client, device, "", 50);
    Score(client, "other-a", "Albatross", 90, "DE");
    Score(client, "other-b", "Birdie", 70, "CK");
    Score(client, "other-c", "Condor", 30);

    json script = {{"steps",
                    {{{"load", "1_Loading"}},
                     {{"backend_settle", 15}},
                     {{"debug", "ShowTrophyBoard"}},
                     {{"backend_settle", 15}},
                     {{"wait", 1.0}},
                     {{"backend_settle", 15}},
                     {{"frames", 5}}}}};
    WindowResult r = WindowRun::Run(display.display(), script, "trophy-board",
                                    {"--store", (dir.path() / "settings.sqlite").string(), "--backend",
                                     "http://127.0.0.1:" + std::to_string(backend.port())});
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    ASSERT_EQ(r.out["backend"]["state"], "SignedIn") << r.out["backend"];
    Picture p = Picture::Load(r.screenshot);
    ASSERT_FALSE(p.empty()) << r.screenshot;

    std::string text = ReadText(p, 0, 0, p.width(), p.height(), WindowRun::OutputDir() + "/trophy-board.ocr.png");
    for (const char* word : {"You", "Albatross", "Birdie", "Condor", "Germany", "Weekly", "Beginners"})
        EXPECT_NE(text.find(word), std::string::npos) << "OCR read: " << text;
    // The own row's name is drawn in orange (255, 152, 0), and nothing else on the board is.
    int orange = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            Rgb c = p.At(x, y);
            orange += c.r > 220 && c.g > 120 && c.g < 185 && c.b < 60;
        }
    EXPECT_GT(orange, 40) << "no orange name on the board";
}

}  // namespace
}  // namespace golf::testing
