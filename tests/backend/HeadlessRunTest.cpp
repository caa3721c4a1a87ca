// The golf executable itself, headless, against a real golf-backend given by --backend or GOLF_BACKEND_URL.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "crypto.hpp"

namespace golf::backend::test {
namespace {

// Runs the game as a child process and judges it by its exit status and by the JSON it writes.
// Script, settings store, output and server data share one temporary directory. dir_ is declared
// first and so destroyed last, after the server that works in it.
class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        title_ = write_title(dir_.path(), {{"title_id", "GOLFDEV"}});
        db_ = database_for(Engine::sqlite, dir_.path());
        server_.emplace(title_, *db_, dir_.path());
        // The default script for a plain launch. A test that needs other steps writes over this
        // file before it calls Run().
        std::ofstream(dir_.path() / "script.json")
            << R"({"steps": [{"load": "1_Loading"}, {"backend_settle": 15}, {"frames": 2}]})";
    }
    // One run of the game on this test's device; the output JSON.
    json Run(const std::vector<std::string>& extra) {
        // The store path is the same for each run within a test, so a second Run() continues on
        // the same device, with the device id and player id the first one saved.
        std::vector<std::string> args = {std::string(GOLF_BIN_DIR) + "/golf",
                                         "--headless",
                                         "--run",
                                         (dir_.path() / "script.json").string(),
                                         "--store",
                                         (dir_.path() / "settings.sqlite").string(),
                                         "--out",
                                         (dir_.path() / "out.json").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto [status, output] = run_command(args, dir_.path());
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_EQ(status, 0) << output;
        std::ifstream in(dir_.path() / "out.json");
        // With exceptions off, a missing or broken output file gives a discarded value instead of
        // a throw, and is_object() is then false.
        return json::parse(in, nullptr, false);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(server_->port()); }

    TempDir dir_;
    std::filesystem::path title_;
    std::optional<DatabaseTarget> db_;
    std::optional<ServerProcess> server_;
};

TEST_F(HeadlessRunTest, AFirstLaunchOnlineThenAnOfflineOneKeepTheAccount) {
    // The address from the environment, as scripts/play gives it.
    ::setenv("GOLF_BACKEND_URL", Url().c_str(), 1);
    // The child process inherits the variable. It is removed right after the run, so that a later
    // run does not pick it up.
    json first = Run({});
    ::unsetenv("GOLF_BACKEND_URL");
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["backend"]["state"], "SignedIn") << first["log"];
    // The store was empty, so this launch made the account; 11 is the value SignInTest also
    // expects after a sign-in that created one.
    EXPECT_EQ(first["store"]["launchInt"], 11);
    EXPECT_EQ(first["store"]["MayUpdate"], 2);
    const json id = first["store"]["PlayerId"];
    ASSERT_TRUE(id.is_string());
    // The account is on the server under the device's id.
    auto [status, found] = run_admin(title_, *db_, {"find", "android", first["store"]["DeviceId"].get<std::string>()});
    // The lookup goes by the device id the game stored, and its output must contain the player id
    // from the same store. Together they tie the saved values to one account in the server's
    // database.
    EXPECT_EQ(status, 0);
    EXPECT_NE(found.find(id.get<std::string>()), std::string::npos) << found;

    server_->stop();
    server_.reset();
    // The command line wins over the environment.
    ::setenv("GOLF_BACKEND_URL", Url().c_str(), 1);
    json offline = Run({"--backend", "http://127.0.0.1:1"});
    ::unsetenv("GOLF_BACKEND_URL");
    EXPECT_EQ(offline["backend"]["state"], "SignedOut");
    // The id comes from the settings file left by the online run; a failed sign-in must not clear
    // it.
    EXPECT_EQ(offline["store"]["PlayerId"], id);
    EXPECT_EQ(offline["completed"], true);
    // The log is JSON, so it is turned into text before the search. The address in the message
    // shows which of the two settings the game used.
    EXPECT_NE(offline["log"].dump().find("127.0.0.1:1 did not answer"), std::string::npos) << offline["log"];
}

TEST_F(HeadlessRunTest, ASignedInPlayerBuysAnAvatarWithGoldOnTheAvatarScreen) {
    // The first avatar the catalogue sells.
    std::ifstream catalogueFile(std::filesystem::path(GOLF_BIN_DIR) / ".." / ".." / "content" / "economy" /
                                "catalogue.json");
    const json catalogue = json::parse(catalogueFile, nullptr, false);
    ASSERT_TRUE(catalogue.is_object());
    json forSale;
    // The is_null() test keeps the first match while the loop runs on to the end, and an avatar
    // without the "forSale" key counts as not for sale.
    for (const json& avatar : catalogue["avatars"])
        if (avatar.value("forSale", false) && forSale.is_null()) forSale = avatar;
    ASSERT_TRUE(forSale.is_object());
    // The number is part of both the tile's name and the store key: avatar 7 would be clicked as
    // AvatarTile7 and saved as Avatar7.
    const std::string n = std::to_string(forSale["number"].get<int>());
    // The script sets the gold to the price plus 3. With a price of 100 the player has 103 and
    // must end with 3, so a purchase charged twice or not at all shows.
    const int price = forSale["price"].get<int>();
    // Gold is set after the sign-in, whose reconciliation decides the balance first.
    std::ofstream(dir_.path() / "script.json")
        << R"({"steps": [{"set": {"key": "gdpr", "int": 1}}, {"load": "1_Loading"}, {"backend_settle": 15},
                         {"set": {"key": "GemAmount", "int": )"
        << price + 3 << R"(}}, {"load": "EconomyAvatars"}, {"frames": 2}, {"click": "For SaleTab"},
                         {"click": "AvatarTile)"
        << n << R"("}, {"backend_settle": 15}, {"frames": 2}]})";
    json out = Run({"--backend", Url()});
    ASSERT_TRUE(out.is_object());
    EXPECT_EQ(out["backend"]["state"], "SignedIn") << out["log"];
    // Owned, chosen and paid for are three separate values in the store, and the purchase has to
    // set them together.
    EXPECT_EQ(out["store"]["Avatar" + n], 1) << out["log"];
    EXPECT_EQ(out["store"]["AvatarInt"], forSale["number"]);
    EXPECT_EQ(out["store"]["GemAmount"], 3);
}

// The address lacks its http scheme. Run() is not used, since it expects exit status 0 and an
// output file; here the status must be 2 and the reason is read from the error text that
// run_command leaves in the working directory.
TEST_F(HeadlessRunTest, AnAddressThatIsNotHttpIsRefusedOnTheCommandLine) {
    auto [status, output] = run_command({std::string(GOLF_BIN_DIR) + "/golf", "--headless", "--run",
                                         (dir_.path() / "script.json").string(), "--backend", "127.0.0.1:8787"},
                                        dir_.path());
    EXPECT_EQ(status, 2);
    std::ifstream err(dir_.path() / "command.err");
    std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("--backend expects an address"), std::string::npos) << text;
}

}  // namespace
}  // namespace golf::backend::test
