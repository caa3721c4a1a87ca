// Currency mirroring, the reconciliation at sign-in and the statistics, against a real golf-backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Device.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "game/backend/BackendSettings.h"
#include "game/profile/GolfInfo.h"
#include "tests/backend/OnlineFixture.h"
#include "tests/support/LoopbackServer.h"

namespace golf::testing {
namespace {

class CurrencyTest : public OnlineFixture {
protected:
    // Moves a balance on the service to `target` through the player's own session.
    void SetServiceBalance(const std::string& code, int64_t target) {
        // The ticket comes from a separate sign-in of the same device, so the game's own session
        // and its stored settings are not used here.
        server::Player me = Account();
        int64_t now = Balances()[code].get<int64_t>();
        // An amount of zero is refused by the service, which would fail the status check below.
        if (target == now) return;
        // The service takes differences, not totals. With 5000 on the account, a target of 8000
        // adds 3000 and a target of 3000 subtracts 2000.
        auto r = client_->post(target > now ? "/v1/currency/add" : "/v1/currency/subtract",
                               {{"code", code}, {"amount", std::llabs(target - now)}}, me.ticket);
        ASSERT_EQ(r.status, 200) << r.body;
    }
};

// All cases run on one account and one device store, so each sets both sides itself instead of
// relying on what the case before it left behind.
TEST_F(CurrencyTest, SignInLeavesBothSidesWithTheLargerBalance) {
    struct Case {
        const char* name;
        const char* code;
        int64_t device, service;
        int64_t deviceAfter, serviceAfter;
    };
    const Case cases[] = {
        {"device ahead in cash", "ST", 5000, 3000, 5000, 5000},
        {"service ahead in cash", "ST", 5000, 8000, 8000, 8000},
        {"equal gold bars", "GB", 12, 12, 12, 12},
        {"device ahead in gold bars", "GB", 30, 12, 30, 30},
        {"service ahead in gold bars", "GB", 12, 40, 40, 40},
    };
    // This launch only creates the account. Reconciliation is for an existing account, so it first
    // happens at the launch inside the loop.
    Launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool cash = std::string(c.code) == "ST";
        if (cash) {
            GolfInfo::SetCash(c.device);
        } else {
            GolfInfo::SetGemAmount(int(c.device));
        }
        SetServiceBalance(c.code, c.service);
        // Both sides must be set before this point, because the sign-in is what compares them.
        Launch();
        Settle();  // the top-up the reconciliation sent
        EXPECT_EQ(cash ? *GolfInfo::Cash() : GolfInfo::GemAmount(), c.deviceAfter);
        EXPECT_EQ(Balances()[c.code], c.serviceAfter);
    }
}

// The first sign-in creates the account and sends no currency (the reconciliation is for an existing account):
// the deployed title has to start a new account where a fresh install starts, or the service is behind the
// device until the next start.
TEST_F(CurrencyTest, ANewAccountOnTheDeployedTitleStartsWithTheBalancesOfAFreshInstall) {
    std::ifstream in(std::filesystem::path(GOLF_SOURCE_DIR) / "server" / "config" / "dev-title.json");
    const nlohmann::json deployed = nlohmann::json::parse(in);
    // The server is stopped while the title file is replaced and then started on the new one. Only
    // the currencies come from the deployed title.
    StopServer();
    title_ = server::write_title(dir_.path(), {{"currencies", deployed["currencies"]}});
    StartServer();
    Launch();
    EXPECT_EQ(eng::PlayerPrefs::GetInt("launchInt"), 11) << "the account was created";
    EXPECT_FALSE(eng::Log::Contains("adding in game currency"));
    EXPECT_EQ(Balances()["ST"], *GolfInfo::Cash());
    EXPECT_EQ(Balances()["GB"], GolfInfo::GemAmount());
    // The account now exists, so this launch does reconcile. Equal balances on both sides mean no
    // top-up is sent.
    Launch();
    Settle();
    EXPECT_TRUE(eng::Log::Contains("we should be adding currency 1")) << "the second start reconciles";
    EXPECT_FALSE(eng::Log::Contains("adding in game currency")) << "and finds nothing to send";
    EXPECT_EQ(*GolfInfo::Cash(), 150);
}

// ST is equal on both sides, leaving nothing to raise, so any change to the 400 GC could only come
// from the launch treating it as a reconciled currency.
TEST_F(CurrencyTest, OtherCurrenciesTakeNoPartInTheReconciliation) {
    Launch();
    GolfInfo::SetCash(700);
    SetServiceBalance("ST", 700);
    SetServiceBalance("GC", 400);
    Launch();
    Settle();
    EXPECT_EQ(*GolfInfo::Cash(), 700);
    EXPECT_EQ(Balances()["GC"], 400);
    EXPECT_EQ(Balances()["ST"], 700);
}

TEST_F(CurrencyTest, ChangesAreMirroredWhileSignedInOnly) {
    Launch();
    SetServiceBalance("ST", 100);
    backend().AddCurrency("ST", 250);
    backend().SubtractCurrency("ST", 50);
    backend().AddCurrency("ST", 0);  // refused by the service anyway; not sent
    Settle();
    // 100 + 250 - 50 = 300.
    EXPECT_EQ(Balances()["ST"], 300);
    // A subtraction is logged with the same text as an addition, with the amount negated.
    EXPECT_TRUE(eng::Log::Contains("adding in game currency: -50"));

    // A manager that never signed in sends nothing and reports nothing.
    eng::GameObject& other = world().CreateObject("Offline");
    other.SetActive(false);
    BackendManager& offline = other.AddComponent<BackendManager>();
    offline.AddCurrency("ST", 10);
    offline.SubtractCurrency("GB", 1);
    offline.UpdateTrophy(3);
    offline.UpdateDailyLeaders(2);
    // A call that had been sent would still count as pending here, so no Settle() is needed before
    // the check.
    EXPECT_EQ(offline.PendingCalls(), 0u);
    EXPECT_EQ(Balances()["ST"], 300);
    EXPECT_TRUE(Statistics().empty());
}

TEST_F(CurrencyTest, TrophiesAndDailyScoresGoToTheStatisticsOfThePlayersTier) {
    struct Case {
        int level;
        const char* weekly;
        const char* daily;
    };
    for (const Case& c : {Case{4, "Level3", "Level102"}, Case{23, "Level8", "Level107"}}) {
        SCOPED_TRACE(c.level);
        // A new store and a new device id give each case its own account. On a shared one the
        // second case would add its 25 to the boards the first had already filled.
        eng::PlayerPrefs::Use(std::make_shared<eng::MemorySettingsStore>());
        // The assignment inside the call also moves the fixture to the new id, so Statistics()
        // reads the account the game signs in to.
        eng::Device::Override(eng::DeviceFacts{device_ = "tier-" + std::to_string(c.level), "", "", ""});
        GolfInfo::SetXLevel(c.level);
        Launch();
        backend().UpdateTrophy(30);
        backend().UpdateTrophy(-5);
        backend().UpdateDailyLeaders(3);
        Settle();
        // Trophies add up to 30 - 5 = 25 on three boards: Level1, the tier's weekly one and
        // Level50. The daily score of 3 goes to Level100 and the tier's daily board.
        nlohmann::json expected = {{"Level1", 25}, {c.weekly, 25}, {"Level50", 25}, {"Level100", 3}, {c.daily, 3}};
        EXPECT_EQ(Statistics(), expected);
    }
}

TEST_F(CurrencyTest, AServerThatStopsInPlayLosesNothingAndTheNextSignInReconciles) {
    Launch();
    GolfInfo::SetCash(1000);
    SetServiceBalance("ST", 1000);
    StopServer();
    // Play goes on: a prize is paid locally and its mirror fails.
    GolfInfo::SetCash(1600);
    // The call goes to a stopped server. Its failure must be logged and must not take back the
    // prize already paid on the device.
    backend().AddCurrency("ST", 600);
    Settle();
    EXPECT_TRUE(eng::Log::Contains("Error adding in game currency: "));
    EXPECT_EQ(*GolfInfo::Cash(), 1600);
    // A server that takes the call and never answers: frames keep running while it waits.
    testing_support::LoopbackServer silent([](int, const std::string&) {});
    BackendSettings::current.url = silent.url();
    BackendSettings::current.timeoutSeconds = 0.5;
    backend().AddCurrency("ST", 1);  // still signed in; this call goes to the silent server
    const long long before = eng::Time::frameCount;
    // Twenty steps make 0.4 s of game time, less than the 0.5 s timeout, so the call is still
    // pending afterwards.
    for (int i = 0; i < 20; ++i) world().Step(0.02f);
    EXPECT_EQ(eng::Time::frameCount - before, 20) << "frames ran while the call waited";
    EXPECT_EQ(backend().PendingCalls(), 1u) << "and it is still out";
    Settle();
    EXPECT_TRUE(eng::Log::Contains("timed out"));
    EXPECT_EQ(*GolfInfo::Cash(), 1600);
    StartServer();
    Launch();
    Settle();
    // Neither the 600 nor the 1 reached the service, so it still held 1000. The device's larger
    // 1600 wins, and the lost calls are not sent again on top of it.
    EXPECT_EQ(Balances()["ST"], 1600) << "the next sign-in raised the service to the device";
    EXPECT_EQ(*GolfInfo::Cash(), 1600);
}

TEST_F(CurrencyTest, AMalformedInventoryChangesNothing) {
    Launch();
    GolfInfo::SetCash(10);
    GolfInfo::SetGemAmount(3);
    // Amounts as text, a fractional amount, balances that are no object, and no balances at all.
    // The first answer also holds a well-formed GB of 50, which must not be taken either: one bad
    // amount spoils the whole answer.
    const nlohmann::json answers[] = {
        {{"balances", {{"ST", "900"}, {"GB", 50}}}},
        {{"balances", {{"ST", 900.5}}}},
        {{"balances", 7}},
        nlohmann::json::object(),
    };
    for (const nlohmann::json& answer : answers) {
        // The handler is called directly, so no server has to produce these answers.
        backend().OnGetInventorySuccess(answer);
        EXPECT_EQ(*GolfInfo::Cash(), 10) << answer;
        EXPECT_EQ(GolfInfo::GemAmount(), 3) << answer;
    }
    EXPECT_EQ(backend().PendingCalls(), 0u) << "nothing sent on a malformed answer";
}

}  // namespace
}  // namespace golf::testing
