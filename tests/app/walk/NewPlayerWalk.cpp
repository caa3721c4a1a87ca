#include "NewPlayerWalk.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "game/economy/ShopCatalogue.h"
#include "game/map/MatchOffers.h"
#include "game/match/controllers/MatchOutcome.h"
#include "game/play/course/CourseRegistry.h"
#include "game/profile/PrefKeys.h"

namespace golf::testing {
namespace {

namespace server = golf::backend::test;
using nlohmann::json;

// The name the walk types into the name editor.
constexpr const char* kNewName = "Walker Ann";
// The calendar's first gift.
constexpr long long kFirstDayCash = 500;

std::string Key(std::string_view key) { return std::string(key); }

// The cash balance as the game reads it (a new player's has no stored key yet).
long long Cash(const json& snapshot) {
    const std::string text = snapshot["economy"].value("cash", "");
    long long cash = -1;
    EXPECT_EQ(std::sscanf(text.c_str(), "%lld", &cash), 1) << "no cash balance: " << snapshot["economy"];
    return cash;
}

// How far the player got in the match: knocked out on the n-th knock-out (the n-th hole), or never (won).
struct Knockout {
    bool won = true;
    int holesPlayed = 0;
};

Knockout PlayersKnockout(const json& log, const std::string& player) {
    Knockout k;
    for (const json& line : log) {
        const std::string text = line["text"];
        if (!text.starts_with("The last place player is ")) continue;
        ++k.holesPlayed;
        if (text.substr(25) == player) {
            k.won = false;
            return k;
        }
    }
    return k;
}

}  // namespace

NewPlayerWalk::NewPlayerWalk() {
    // The development title the game's own title file names, starting every balance at 0 as the local backend of
    // scripts/play does.
    json currencies = json::array();
    for (const char* code : {"ST", "GB", "GC", "GM"}) currencies.push_back({{"code", code}, {"initial", 0}});
    std::filesystem::path title =
        server::write_title(dir_.path(), {{"title_id", "GOLFDEV"}, {"currencies", currencies}});
    db_ = server::database_for(server::Engine::sqlite, dir_.path());
    server_.emplace(title, *db_, dir_.path());
    client_.emplace(server_->port());
    std::filesystem::create_directories(Store().parent_path());
}

std::filesystem::path NewPlayerWalk::ScriptPath() {
    return std::filesystem::path(GOLF_SOURCE_DIR) / "tests" / "app" / "walk" / "NewPlayerWalk.json";
}

json NewPlayerWalk::Script() {
    std::ifstream in(ScriptPath());
    return json::parse(in, nullptr, false);
}

// A GET of the service as the walk's device, signed in on its own.
json NewPlayerWalk::Server(const std::string& path) {
    std::ifstream idFile(Store().parent_path() / "device-id");
    std::string device;
    idFile >> device;
    server::Response login =
        client_->post("/v1/login/android", {{"title_id", "GOLFDEV"}, {"device_id", device}, {"create_account", false}});
    EXPECT_EQ(login.status, 200) << "the walk's device has no account: " << login.body;
    if (login.status != 200) return json::object();
    return client_->get(path, login.body["session_ticket"].get<std::string>()).body;
}

long long NewPlayerWalk::ServiceBalance(const std::string& code) {
    const json balances = Server("/v1/currency").value("balances", json::object());
    EXPECT_TRUE(balances.contains(code)) << balances;
    return balances.value(code, 0LL);
}

void NewPlayerWalk::Check(const json& out) {
    ASSERT_TRUE(out.is_object()) << "no output";
    EXPECT_EQ(out["completed"], true) << out.value("error", "");
    for (const json& line : out["log"]) EXPECT_NE(line["level"], "error") << line["text"];

    std::vector<std::string> scenes;
    for (const json& s : out["scenes"]) scenes.push_back(s["scene"]);
    const std::vector<std::string> walked{"0_Start",  "1_Loading", "MainMenu", "MapScene", "SingleMatchMode",
                                          "MapScene", "MainMenu",  "RaceMode", "MainMenu"};
    EXPECT_EQ(scenes, walked);

    const json& snaps = out["snapshots"];
    for (const char* part : {"menu", "level", "before race", "race", "daily gift", "shop"})
        ASSERT_TRUE(snaps.contains(part)) << part;
    // Consent given, signed in to the service with a guest's name, the starting cash.
    const json& menu = snaps["menu"];
    EXPECT_EQ(menu["store"][Key(PrefKeys::Gdpr)], 1);
    EXPECT_EQ(menu["backend"]["state"], "SignedIn");
    EXPECT_TRUE(menu["store"]["PlayerId"].is_string());
    const std::string guest = menu["store"].value(Key(PrefKeys::PlayerUserName), "");
    EXPECT_TRUE(guest.starts_with("Guest")) << guest;
    EXPECT_EQ(Cash(menu), 150);

    // Level 1 by its recorded solution: stars, and as much cash as stars.
    const int stars = snaps["level"]["store"].value(PrefKeys::LevelStarsCount(1), 0);
    EXPECT_EQ(stars, 3);
    EXPECT_EQ(Cash(snaps["level"]), Cash(menu) + stars);

    // The race of the first tier: its fee, then what the place pays, as the log of knock-outs tells the place.
    std::string error;
    const auto tiers = MatchOffers::LoadTiers(FindContentDir(), error);
    ASSERT_TRUE(tiers) << error;
    const MultiplayerControl::Match& tier = tiers->gameMatch.at(0);
    const Knockout k = PlayersKnockout(out["log"], guest);
    ASSERT_GT(k.holesPlayed, 0) << "no hole of the race was played out";
    const MatchOutcome outcome = MatchOutcome::For(k.won, k.holesPlayed, tier, 1);
    const json& race = snaps["race"];
    EXPECT_EQ(Cash(race), Cash(snaps["before race"]) - tier.entryFee + outcome.coins)
        << "knocked out on hole " << k.holesPlayed << (k.won ? " (won)" : "");
    EXPECT_EQ(race["store"].value(Key(PrefKeys::CrownBalance), 0), outcome.trophies);
    EXPECT_EQ(race["store"].value(Key(PrefKeys::XPoints), 0),
              snaps["before race"]["store"].value(Key(PrefKeys::XPoints), 0) + outcome.points);

    // The calendar's first day.
    const json& daily = snaps["daily gift"];
    EXPECT_EQ(daily["store"][Key(PrefKeys::LastReward)], 1);
    EXPECT_EQ(Cash(daily), Cash(race) + kFirstDayCash);

    // The second ball of the golf bag bought with cash, and equipped.
    const ShopItem& ball = ShopCatalogue::Content().Items(ItemKind::Ball).at(1);
    const std::string ballId = ShopCatalogue::ShopId(ItemKind::Ball, ball.number);
    const json& shop = snaps["shop"];
    EXPECT_EQ(shop["store"][ballId], 1);
    EXPECT_EQ(shop["store"][Key(PrefKeys::BallSkin)], ball.number);
    EXPECT_EQ(Cash(shop), Cash(daily) - ball.price);

    // The new name, here and on the service; the service has the level's and the match's scores.
    EXPECT_EQ(out["store"][Key(PrefKeys::PlayerUserName)], kNewName);
    EXPECT_EQ(out["backend"]["state"], "SignedIn");
    EXPECT_EQ(Server("/v1/player/info")["profile"]["display_name"], kNewName);
    json statistics = json::object();
    const json answer = Server("/v1/statistics");
    for (const json& s : answer["statistics"]) statistics[s["name"].get<std::string>()] = s["value"];
    EXPECT_EQ(statistics.value("Level100", 0LL), stars + outcome.coins) << statistics;
    EXPECT_EQ(statistics.value("Level1", 0LL), outcome.trophies) << statistics;
}

}  // namespace golf::testing
