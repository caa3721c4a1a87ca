// Sign-in, account and user data against a real golf-backend: first and later launches, a deleted account,
// offline starts and the restore of user data into the settings store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <set>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/kit/Popups.h"
#include "game/backend/BackendSettings.h"
#include "game/profile/GolfInfo.h"
#include "tests/backend/OnlineFixture.h"
#include "tests/support/LoopbackServer.h"

namespace golf::testing {
namespace {

using eng::PlayerPrefs;

class SignInTest : public OnlineFixture {};

TEST_F(SignInTest, FirstLaunchCreatesTheAccountWithAGuestNameAndAnAvatarAtLevelOne) {
    Launch();
    EXPECT_EQ(backend().state(), BackendManager::State::SignedIn);
    // launchInt is 11 after a launch that created an account and 2 after a later sign-in to the
    // same one.
    EXPECT_EQ(PlayerPrefs::GetInt("launchInt"), 11);
    EXPECT_EQ(PlayerPrefs::GetInt("MayUpdate"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("DeviceId"), device_);
    EXPECT_EQ(world().activeScene(), "MapScene") << "the loading screen moved on";
    nlohmann::json profile = Info()["profile"];
    EXPECT_EQ(profile["player_id"], GolfInfo::PlayerId());
    ASSERT_TRUE(profile["display_name"].is_string());
    EXPECT_THAT(profile["display_name"].get<std::string>(), ::testing::MatchesRegex("Guest[0-9]+"));
    EXPECT_EQ(GolfInfo::UserName(), profile["display_name"]);
    std::string text = profile["avatar_url"].get<std::string>();
    ASSERT_THAT(text, ::testing::MatchesRegex("[0-9]+,1"));
    // stoi stops at the comma, so "12,1" gives 12, the avatar index. The 1 after the comma is the
    // level.
    const int avatar = std::stoi(text);
    EXPECT_LE(avatar, 16);
    EXPECT_EQ(avatar, GolfInfo::AvatarNum());
    EXPECT_TRUE(eng::Log::Contains("Successfully signed in"));
}

TEST_F(SignInTest, ASecondLaunchSignsInToTheSameAccountAndRunsTheFourLoadsInOrder) {
    Launch();
    const std::string id = GolfInfo::PlayerId();
    // Empties the log of the running server, so that what is read below belongs to the second
    // launch only.
    std::filesystem::resize_file(dir_.path() / "server.log", 0);
    Launch();
    EXPECT_EQ(GolfInfo::PlayerId(), id);
    EXPECT_EQ(PlayerPrefs::GetInt("launchInt"), 2);
    EXPECT_EQ(backend().leagueLeaderWeekString, "Level2");
    // The server's request log, in the order the calls arrived.
    std::ifstream log(dir_.path() / "server.log");
    std::vector<std::string> routes;
    for (std::string line; std::getline(log, line);) {
        // With exceptions turned off, a line that is not JSON gives a discarded value, which is no
        // object and is passed over.
        nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_object() && entry.contains("route")) routes.push_back(entry["route"].get<std::string>());
    }
    const std::vector<std::string> expected = {"/v1/login/android", "/v1/player/info", "/v1/statistics",
                                               "/v1/player/data", "/v1/currency"};
    // Comparing the whole list checks the order and also that nothing else was called. With equal
    // balances, for example, there is no currency top-up after the last load.
    EXPECT_EQ(routes, expected);
}

TEST_F(SignInTest, AnAccountDeletedOnTheServiceIsCreatedAgainAtOnce) {
    Launch();
    const std::string old = GolfInfo::PlayerId();
    // The account is removed on the service while the device still has the old player id and
    // launchInt stored.
    auto [status, out] = server::run_admin(title_, *db_, {"delete", old});
    ASSERT_EQ(status, 0) << out;
    // One launch has to cover both steps: the sign-in that finds no user, and the one that then
    // creates an account.
    Launch();
    EXPECT_TRUE(eng::Log::Contains("Successfully signed in"));
    EXPECT_EQ(backend().state(), BackendManager::State::SignedIn);
    EXPECT_NE(GolfInfo::PlayerId(), old);
    EXPECT_EQ(PlayerPrefs::GetInt("launchInt"), 11) << "a new account, made from the same device";
    EXPECT_EQ(Info()["profile"]["player_id"], GolfInfo::PlayerId());
}

TEST_F(SignInTest, OfflineLaunchesMoveOnAndKeepThePlayerId) {
    struct Case {
        const char* name;
        bool neverAnswers;
    };
    for (const Case c : {Case{"server down", false}, Case{"server never answers", true}}) {
        SCOPED_TRACE(c.name);
        // An empty store makes each case begin like a fresh install, followed by one online launch
        // that gives it an account to keep.
        PlayerPrefs::Use(std::make_shared<eng::MemorySettingsStore>());
        Launch();
        // Id and launchInt are read here instead of being fixed numbers, because the point is that
        // the offline launch leaves them as they were.
        const std::string id = GolfInfo::PlayerId();
        const int launch = PlayerPrefs::GetInt("launchInt");
        testing_support::LoopbackServer silent([](int, const std::string&) {});
        // The silent server accepts the call but never answers, so it ends by timeout. Nothing is
        // expected to listen on port 1, so that connection fails straight away.
        BackendSettings::current.url = c.neverAnswers ? silent.url() : "http://127.0.0.1:1";
        // Keeps the silent case short, well within the 20 s after which Settle() fails the test.
        BackendSettings::current.timeoutSeconds = 0.5;
        PlayerPrefs::SetInt("SoundFX", 1);
        // The login error looked for below must come from the offline launch, not from an earlier
        // one.
        eng::Log::Clear();
        Launch();
        EXPECT_EQ(backend().state(), BackendManager::State::SignedOut);
        EXPECT_EQ(world().activeScene(), "MapScene");
        EXPECT_EQ(GolfInfo::PlayerId(), id);
        EXPECT_EQ(PlayerPrefs::GetInt("launchInt"), launch) << "an account stays known on the device";
        EXPECT_TRUE(eng::Log::Contains("the reason for the login error was "));
        EXPECT_FLOAT_EQ(eng::audio::SoundPlayer::masterVolume(), 0.1f) << "the sound setting applied";
        // The server itself was running all along; only the url pointed elsewhere. Restarting it
        // directs the game back to a live server for the next case.
        StopServer();
        StartServer();
    }
}

TEST_F(SignInTest, AFreshInstallOfflineStaysNoneWithTheSoundOff) {
    BackendSettings::current.url.clear();
    PlayerPrefs::SetInt("SoundFX", 0);
    Launch();
    EXPECT_FLOAT_EQ(eng::audio::SoundPlayer::masterVolume(), 0.0f);
    EXPECT_EQ(GolfInfo::PlayerId(), "None");
    // No account was ever created, so the key must be absent, not merely zero.
    EXPECT_FALSE(PlayerPrefs::HasKey("launchInt"));
    EXPECT_EQ(world().activeScene(), "MapScene");
}

TEST_F(SignInTest, ASignedInLaunchAppliesTheStoredSoundSetting) {
    for (const auto& [stored, volume] : {std::pair{0, 0.0f}, std::pair{1, 0.1f}}) {
        SCOPED_TRACE(stored);
        // 1.0 is neither of the expected volumes, so a launch that does not apply the setting
        // fails in both cases.
        eng::audio::SoundPlayer::SetMasterVolume(1.0f);
        PlayerPrefs::SetInt("SoundFX", stored);
        Launch();
        ASSERT_EQ(backend().state(), BackendManager::State::SignedIn);
        EXPECT_FLOAT_EQ(eng::audio::SoundPlayer::masterVolume(), volume);
    }
}

// Entries are copied in key order, which the first letters of the names make visible: A_first is
// stored, B_bad stops the copy, and C_after and X_Points are not reached.
TEST_F(SignInTest, UserDataIsRestoredInOrderAndAnEntryThatIsNoIntegerEndsTheCopy) {
    Launch();
    server::Player me = Account();
    auto r = client_->post("/v1/player/data",
                           {{"data", {{"A_first", "5"}, {"B_bad", "twelve"}, {"C_after", "7"}, {"X_Points", "350"}}},
                            {"permission", "Public"}},
                           me.ticket);
    ASSERT_EQ(r.status, 200) << r.body;
    // A value different from the service's 7 shows whether the copy got as far as this key.
    PlayerPrefs::SetInt("C_after", 1);
    Launch();
    EXPECT_TRUE(eng::Log::Contains("The GetDataID 4"));
    EXPECT_EQ(PlayerPrefs::GetInt("A_first"), 5);
    EXPECT_FALSE(PlayerPrefs::HasKey("B_bad")) << "a value that is no integer is never stored";
    EXPECT_EQ(PlayerPrefs::GetInt("C_after"), 1) << "the copy ended at the bad entry";
    // Without the bad entry the copy reaches X_Points.
    client_->post("/v1/player/data", {{"data", {{"B_bad", nullptr}}}}, me.ticket);
    Launch();
    EXPECT_EQ(PlayerPrefs::GetInt("C_after"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("X_Points"), 350);
}

TEST_F(SignInTest, TheAccountInfoSetsAvatarLevelNameAndContinent) {
    Launch();
    server::Player me = Account();
    ASSERT_EQ(client_->post("/v1/player/avatar-url", {{"avatar_url", "4,19"}}, me.ticket).status, 200);
    ASSERT_EQ(client_->post("/v1/player/display-name", {{"display_name", "Putter"}}, me.ticket).status, 200);
    // This sign-in from outside the game gives the account its country and continent, which the
    // next launch then reads. It does not ask for an account to be created, as the device already
    // has one.
    client_->post("/v1/login/android",
                  {{"title_id", "GOLFTEST"}, {"device_id", device_}, {"country_code", "DE"}, {"continent_code", "EU"}});
    Launch();
    EXPECT_EQ(GolfInfo::AvatarNum(), 4);
    EXPECT_EQ(GolfInfo::XLevel(), 19);
    EXPECT_EQ(GolfInfo::UserName(), "Putter");
    EXPECT_EQ(GolfInfo::UserContinent(), "EU");
    // An avatar text that is not "index,level" leaves both as they were.
    client_->post("/v1/player/avatar-url", {{"avatar_url", "seven"}}, me.ticket);
    // The text has no number and no comma, so 4 and 19 from the launch before must still be there.
    Launch();
    EXPECT_EQ(GolfInfo::AvatarNum(), 4);
    EXPECT_EQ(GolfInfo::XLevel(), 19);
}

TEST_F(SignInTest, ANameChangeShowsItsPopupOutsideTheLoadingScreenOnly) {
    Launch();
    // Removes popups from the launch, so that the one counted below belongs to the name change.
    eng::ui::Popups::ClearShown();
    // Launch() has already moved on to MapScene, so the change happens outside the loading screen
    // and its popup is due.
    backend().UpdateDisplayName("Chipper", nullptr);
    Settle();
    EXPECT_EQ(GolfInfo::UserName(), "Chipper");
    EXPECT_EQ(Info()["profile"]["display_name"], "Chipper");
    ASSERT_EQ(eng::ui::Popups::Shown().size(), 1u);
    EXPECT_EQ(eng::ui::Popups::Shown()[0].labels,
              (std::vector<std::string>{"Name Update", "Hello Chipper! Your Name Has Been Changed!"}));
}

// Whatever is wrong with the answer, the launch must end signed out, on the map, with an error in
// the log and the stored settings unchanged.
TEST_F(SignInTest, HostileSignInAnswersAreErrorsThatStoreNothing) {
    struct Case {
        const char* name;
        std::string answer;
        const char* error;
    };
    const Case cases[] = {
        {"not JSON", testing_support::LoopbackServer::Answer(200, "<html>"), "malformed answer"},
        {"a JSON array", testing_support::LoopbackServer::Answer(200, "[1]"), "malformed answer"},
        {"wrong types", testing_support::LoopbackServer::Answer(200, R"({"player_id": 5, "session_ticket": "t"})"),
         "malformed sign-in answer"},
        {"no ticket", testing_support::LoopbackServer::Answer(200, R"({"player_id": "AB", "newly_created": true})"),
         "malformed sign-in answer"},
        {"an HTTP error",
         testing_support::LoopbackServer::Answer(500, R"({"error": "internal_error", "message": "boom"})"),
         "internal_error: boom"},
        {"an HTTP error without a body", testing_support::LoopbackServer::Answer(503, ""), "HTTP 503"},
        {"10 MB", testing_support::LoopbackServer::Answer(200, std::string(10 * 1024 * 1024, ' ')), "too large"},
    };
    // A proper sign-in first, so that the store holds an account that a bad answer could damage.
    Launch();
    const eng::SettingEntries before = PlayerPrefs::Entries();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case and alive until the end of the loop body, so it outlasts the
        // launch that uses it. The handler sends the same prepared answer whatever the request
        // says.
        testing_support::LoopbackServer hostile(
            [&](int s, const std::string&) { testing_support::LoopbackServer::SendAll(s, c.answer); });
        BackendSettings::current.url = hostile.url();
        eng::Log::Clear();
        Launch();
        EXPECT_EQ(backend().state(), BackendManager::State::SignedOut);
        EXPECT_EQ(world().activeScene(), "MapScene");
        EXPECT_TRUE(eng::Log::Contains(c.error)) << (eng::Log::Lines().empty() ? "" : eng::Log::Lines().back().text);
        // The whole store is compared, launchInt included: these errors do not make the device
        // forget its account, unlike "user_not_found" in the next test.
        EXPECT_EQ(PlayerPrefs::Entries(), before) << "nothing stored changed";
    }
}

TEST_F(SignInTest, AServiceThatFindsNoUserEvenWhenCreatingIsAskedOnceMore) {
    Launch();
    std::atomic<int> requests{0};
    testing_support::LoopbackServer lost([&](int s, const std::string&) {
        ++requests;
        testing_support::LoopbackServer::SendAll(
            s, testing_support::LoopbackServer::Answer(404,
                                                       R"({"error": "user_not_found", "message": "User not found"})"));
    });
    BackendSettings::current.url = lost.url();
    Launch();
    // The first "user_not_found" leads to one attempt that may create an account. The same answer
    // to that attempt must end the sign-in, or the launch would repeat it without end.
    EXPECT_EQ(requests, 2) << "the stored account, then one new account, then no more";
    EXPECT_EQ(backend().state(), BackendManager::State::SignedOut);
    // The service no longer knows the account and gave no new one, so the device must not go on as
    // if it had one.
    EXPECT_FALSE(PlayerPrefs::HasKey("launchInt"));
    EXPECT_EQ(world().activeScene(), "MapScene");
}

TEST_F(SignInTest, EachDeviceTypeSignsInItsOwnWayAndAnUnknownOneSendsNothing) {
    Launch();
    // Signing in from the editor uses one of these ids and signing in again uses the other, which
    // gives two separate accounts.
    BackendSettings::current.developerId = "Dev7GolfA11";
    BackendSettings::current.developerReLogin = "Dev2Golf9";
    struct Case {
        const char* name;
        std::function<void(BackendManager&)> signIn;
        const char* log;
        bool signedIn;
    };
    const Case cases[] = {
        {"editor", [](BackendManager& b) { b.LoginBackend("Editor", "", true); }, "We are signin with the editor",
         true},
        {"editor again", [](BackendManager& b) { b.ReLogin("Editor", "", true); }, "Successfully signed in", true},
        {"iOS", [](BackendManager& b) { b.LoginBackend("iOS", "ios-device-1", true); }, "Successfully signed in", true},
        {"Apple", [](BackendManager& b) { b.LoginWithApple("not-a-token", true); }, "invalid_identity_token", false},
    };
    std::set<std::string> players;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Log::Clear();
        // The sign-ins follow one another on the same manager, so each starts from the state the
        // one before it left.
        c.signIn(backend());
        Settle();
        EXPECT_TRUE(eng::Log::Contains(c.log));
        // The Apple case follows three successful sign-ins. Its refused token must leave the
        // manager signed out, not still in the previous session.
        EXPECT_EQ(backend().IsClientLoggedIn(), c.signedIn);
        // A set keeps equal ids once, so a count of 3 proves that no two of the successful
        // sign-ins shared an account.
        if (c.signedIn) players.insert(GolfInfo::PlayerId());
    }
    EXPECT_EQ(players.size(), 3u) << "the two developer ids and the iOS device are three accounts";
    // The log is cleared at the start of a case, so the lines of the last one, Apple, are still
    // there after the loop.
    EXPECT_TRUE(eng::Log::Contains("We are signin with Apple 11"));
    backend().LoginBackend("Windows", "x", false);
    // Checked without Settle(), since a request that had been sent would be pending at this point.
    EXPECT_EQ(backend().PendingCalls(), 0u);
}

}  // namespace
}  // namespace golf::testing
