// Every endpoint of the real server, its errors and its access rules, against SQLite and PostgreSQL.
#include <gtest/gtest.h>

#include <thread>

#include "config.hpp"
#include "harness.hpp"

namespace golf::backend::test {
namespace {

// The helpers read state back through the public endpoints with a player's ticket, so the checks
// see what a client would see. They do not change anything on the server.
class ApiTest : public LiveServerTest {
 protected:
  // The limits are low enough for the tests to cross them: a sixth new key on top of fifteen, an
  // addition that takes a balance to 1,000,001, and a fourth sign-in on one device.
  json title_patch() const override {
    return {{"limits", {{"max_balance", 1'000'000}, {"max_user_data_keys", 20}, {"max_tickets_per_player", 3}}}};
  }

  json balances(const Player& p) { return c().get("/v1/currency", p.ticket).body["balances"]; }
  // An empty player id reads the caller's own data; otherwise p asks for the data of the player
  // named in the query.
  json user_data(const Player& p, const std::string& of = "") {
    return c().get("/v1/player/data" + (of.empty() ? "" : "?player_id=" + of), p.ticket).body["data"];
  }
  // Collects the list into a map so that comparisons do not depend on the order in which the
  // server lists the statistics. The version of each entry is dropped here.
  std::map<std::string, std::int64_t> statistics(const Player& p) {
    std::map<std::string, std::int64_t> out;
    json list = c().get("/v1/statistics", p.ticket).body["statistics"];
    for (const json& s : list) out[s["name"]] = s["value"];
    return out;
  }
  // Returns the whole reply because callers need the version as well as the entries. A status
  // other than 200 is recorded as a failure, but the test goes on.
  json board(const Player& p, const std::string& query) {
    Response r = c().get("/v1/leaderboard?" + query, p.ticket);
    EXPECT_EQ(r.status, 200) << r.body.dump();
    return r.body;
  }
};
GOLF_INSTANTIATE_ENGINES(ApiTest);

// --- sign-in -------------------------------------------------------------------------------------------------------

TEST_P(ApiTest, EverySignInKindCreatesTheAccountOnceAndFindsItAfterwards) {
  // The random parts make the identities new, which matters because the first request for each one
  // must find no account.
  std::string apple_subject = "001." + random_hex(6) + ".7";
  // The token expires ten minutes ahead, so it stays valid for the repeated sign-ins below.
  json apple_claims = {
      {"iss", "https://appleid.apple.com"}, {"aud", "com.ardo.golf"}, {"sub", apple_subject}, {"exp", now() + 600}};
  const std::pair<const char*, json> kinds[] = {
      {"/v1/login/android", {{"device_id", "android-" + random_hex(6)}}},
      {"/v1/login/ios", {{"device_id", "IOS-" + random_hex(6)}, {"os", "iOS 17.2"}, {"device_model", "iPhone15,2"}}},
      {"/v1/login/custom", {{"custom_id", "DEV" + random_hex(4)}}},
      {"/v1/login/apple",
       {{"identity_token", apple_token({{"alg", "RS256"}, {"kid", "test"}}, apple_claims, Keys::shared().apple)}}},
  };
  // Gathers the player ids over all four kinds, so that two kinds ending up on the same account
  // would be noticed.
  std::set<std::string> ids;
  for (const auto& [path, identity] : kinds) {
    json body = identity;
    body["title_id"] = "GOLFTEST";
    // The first attempt asks for no account, so an unknown identity must be answered with 404 and
    // must leave nothing behind for the next request to find.
    body["create_account"] = false;
    Response missing = c().post(path, body);
    expect_error(missing, 404, "user_not_found", path);
    EXPECT_NE(missing.body.value("message", "").find("User not found"), std::string::npos);

    body["create_account"] = true;
    Response created = c().post(path, body);
    ASSERT_EQ(created.status, 200) << path << created.body.dump();
    EXPECT_TRUE(created.body["newly_created"]);
    std::string id = created.body["player_id"];
    EXPECT_TRUE(ids.insert(id).second) << "each identity has its own account";

    // Once the account exists, the flag makes no difference: with true or false the same player
    // comes back and is not reported as new.
    for (bool create : {true, false}) {
      body["create_account"] = create;
      Response again = c().post(path, body);
      ASSERT_EQ(again.status, 200) << path;
      EXPECT_EQ(again.body["player_id"], id) << path;
      EXPECT_FALSE(again.body["newly_created"]) << path;
      EXPECT_NE(again.body["session_ticket"], created.body["session_ticket"]) << "every sign-in gets a fresh ticket";
      EXPECT_GT(again.body["ticket_expires_at"].get<std::int64_t>(), now());
    }
  }
}

TEST_P(ApiTest, BadSignInRequestsAreRefusedAndCreateNothing) {
  // Signed with the same key and header as the accepted token of the previous test, so the expiry
  // five seconds ago is what has to cause the refusal.
  json expired = {{"iss", "https://appleid.apple.com"}, {"aud", "com.ardo.golf"}, {"sub", "x"}, {"exp", now() - 5}};
  // The rows cover a wrong or absent title, device ids that are absent, contain a space, have 129
  // characters or are numbers, a flag that is not a boolean, bad location codes, a line break in a
  // text field and bad identity tokens. The location rows ask for d1 to be created, so accepting
  // one by mistake would show in the lookup after the loop.
  const RouteCase cases[] = {
      {"/v1/login/android", {{"title_id", "OTHER"}, {"device_id", "d1"}}, 400, "unknown_title"},
      {"/v1/login/android", {{"device_id", "d1"}}, 400, "invalid_request"},
      {"/v1/login/android", {{"title_id", "GOLFTEST"}}, 400, "invalid_request"},
      {"/v1/login/android", {{"title_id", "GOLFTEST"}, {"device_id", "has space"}}, 400, "invalid_request"},
      {"/v1/login/android", {{"title_id", "GOLFTEST"}, {"device_id", std::string(129, 'a')}}, 400, "invalid_request"},
      {"/v1/login/android", {{"title_id", "GOLFTEST"}, {"device_id", 42}}, 400, "invalid_request"},
      {"/v1/login/android",
       {{"title_id", "GOLFTEST"}, {"device_id", "d1"}, {"create_account", "yes"}},
       400,
       "invalid_request"},
      {"/v1/login/android",
       {{"title_id", "GOLFTEST"},
        {"device_id", "d1"},
        {"create_account", true},
        {"country_code", "de"},
        {"continent_code", "EU"}},
       400,
       "invalid_request"},
      {"/v1/login/android",
       {{"title_id", "GOLFTEST"},
        {"device_id", "d1"},
        {"create_account", true},
        {"country_code", "DE"},
        {"continent_code", "XX"}},
       400,
       "invalid_request"},
      {"/v1/login/ios", {{"title_id", "GOLFTEST"}, {"device_id", "d1"}, {"os", "iOS\n17"}}, 400, "invalid_request"},
      {"/v1/login/apple",
       {{"title_id", "GOLFTEST"}, {"identity_token", "not.a.token"}, {"create_account", true}},
       401,
       "invalid_identity_token"},
      {"/v1/login/apple",
       {{"title_id", "GOLFTEST"},
        {"identity_token", apple_token({{"alg", "RS256"}, {"kid", "test"}}, expired, Keys::shared().apple)},
        {"create_account", true}},
       401,
       "invalid_identity_token"},
  };
  for (const RouteCase& k : cases) expect_error(c().post(k.path, k.body), k.status, k.code, k.body.dump());
  // None of them made an account for d1.
  expect_error(c().post("/v1/login/android", {{"title_id", "GOLFTEST"}, {"device_id", "d1"}}), 404, "user_not_found",
               "d1 after refused requests");
}

// --- tickets and access --------------------------------------------------------------------------------------------

TEST_P(ApiTest, EveryPlayerRouteNeedsAValidTicket) {
  Player p = player("tickets");
  const std::pair<const char*, const char*> routes[] = {
      {"POST", "/v1/player/display-name"},
      {"POST", "/v1/player/avatar-url"},
      {"GET", "/v1/player/info"},
      {"GET", "/v1/player/data"},
      {"POST", "/v1/player/data"},
      {"GET", "/v1/currency"},
      {"POST", "/v1/currency/add"},
      {"POST", "/v1/currency/subtract"},
      {"GET", "/v1/statistics"},
      {"POST", "/v1/statistics"},
      {"GET", "/v1/leaderboard?statistic=Level1"},
      {"GET", "/v1/leaderboard/around?statistic=Level1"},
      {"POST", "/v1/receipts/google-play"},
      {"POST", "/v1/receipts/app-store"},
  };
  // Turns the first character into 'a', or into 'b' if it already is 'a', so the result differs
  // from the real ticket whatever that begins with.
  std::string tampered = p.ticket;
  tampered[0] = tampered[0] == 'a' ? 'b' : 'a';
  for (const auto& [method, path] : routes) {
    // Four tickets are tried: none, a short one, one with a single changed character, and the
    // SHA-256 of the real ticket, which must not work in place of the ticket itself.
    for (const std::string& ticket : {std::string(), std::string("0123"), tampered, sha256_hex(p.ticket)}) {
      // All POST routes get the same currency body. It does not suit the other routes, so an
      // answer of 401 also shows that the ticket is judged before the contents of the body.
      Response r = std::string(method) == "GET" ? c().get(path, ticket)
                                                : c().post(path, {{"code", "ST"}, {"amount", 5}}, ticket);
      expect_error(r, 401, "unauthorized", std::string(path) + " with ticket '" + ticket + "'");
    }
  }
  EXPECT_EQ(balances(p)["ST"], 1000) << "no refused call changed the balance";
}

TEST_P(ApiTest, RepeatedSignInsRetireTheOldestTickets) {
  // One device for all five sign-ins, so the tickets belong to one account and compete for its
  // limit.
  std::string device = "many-" + random_hex(4);
  std::vector<Player> sessions;
  // Each ticket is used once as it is made, so the server has it cached when a later sign-in retires it.
  for (int i = 0; i < 5; ++i) {
    sessions.push_back(sign_in(c(), device));
    ASSERT_EQ(c().get("/v1/currency", sessions.back().ticket).status, 200) << "session " << i;
  }
  for (int i = 0; i < 5; ++i) {
    // With three tickets allowed per player, five sign-ins leave sessions 2, 3 and 4 working,
    // while 0 and 1 are refused.
    EXPECT_EQ(c().get("/v1/currency", sessions[i].ticket).status, i < 2 ? 401 : 200) << "session " << i;
  }
}

// Runs with tickets that last four seconds. This override replaces the patch of ApiTest instead of
// adding to it, so the limits set there do not apply here.
class ShortTicketTest : public ApiTest {
 protected:
  // Long enough that a slow (sanitized, loaded) machine still uses the ticket before it runs out.
  json title_patch() const override { return {{"ticket_ttl_seconds", 4}}; }
};
GOLF_INSTANTIATE_ENGINES(ShortTicketTest);

TEST_P(ShortTicketTest, AnExpiredTicketIsRefusedAndANewSignInWorks) {
  std::string device = "expiry-" + random_hex(4);
  Player p = sign_in(c(), device);
  EXPECT_EQ(c().get("/v1/currency", p.ticket).status, 200);
  // Waits half a second beyond the four-second life of the ticket.
  std::this_thread::sleep_for(std::chrono::milliseconds(4500));
  expect_error(c().get("/v1/currency", p.ticket), 401, "unauthorized", "expired ticket");
  // The account outlasts its tickets: signing in again with the same device gives the same player
  // id and a working ticket.
  Player again = sign_in(c(), device, false);
  EXPECT_EQ(again.id, p.id);
  EXPECT_EQ(c().get("/v1/currency", again.ticket).status, 200);
}

// --- profile -------------------------------------------------------------------------------------------------------

TEST_P(ApiTest, DisplayNameIsValidatedAndEchoedAsStored) {
  Player p = player("names");
  // The accepted names include characters of several bytes, and quotes and dashes that look like
  // SQL. All must come back unchanged, both in the reply and in a later read.
  for (const std::string& name :
       {std::string("Guest48213"), std::string("Zoë the 🏌 pro"), std::string("Bo'; DROP TABLE players--")}) {
    Response r = c().post("/v1/player/display-name", {{"display_name", name}}, p.ticket);
    ASSERT_EQ(r.status, 200) << name;
    EXPECT_EQ(r.body["display_name"], name);
    EXPECT_EQ(c().get("/v1/player/info", p.ticket).body["profile"]["display_name"], name);
  }
  // The last name accepted above; it must still be in place after all the refusals.
  const std::string stored = "Bo'; DROP TABLE players--";
  // Two characters, 26 characters, a blank at either end, a line break, a number and null.
  const json bad[] = {"ab", std::string(26, 'x'), " padded", "padded ", "line\nbreak", 7, nullptr};
  for (const json& name : bad) {
    expect_error(c().post("/v1/player/display-name", {{"display_name", name}}, p.ticket), 400, "invalid_request",
                 name.dump());
  }
  // The bytes FF, FE and FD never occur in valid UTF-8. They are sent raw because the JSON library
  // refuses to serialise such a string.
  expect_error(c().post_raw("/v1/player/display-name", "{\"display_name\":\"\xff\xfe\xfd\"}", p.ticket), 400,
               "invalid_request", "invalid UTF-8");
  EXPECT_EQ(c().get("/v1/player/info", p.ticket).body["profile"]["display_name"], stored);
}

TEST_P(ApiTest, PlayerInfoCombinesProfileLocationAvatarAndOwnInventory) {
  std::string device = "info-" + random_hex(4);
  // The sign-in is written out here because the country and continent have to be part of the
  // request; they come back below as the player's location.
  Response login = c().post("/v1/login/android", {{"title_id", "GOLFTEST"},
                                                  {"device_id", device},
                                                  {"create_account", true},
                                                  {"country_code", "DE"},
                                                  {"continent_code", "EU"}});
  ASSERT_EQ(login.status, 200);
  Player p{login.body["player_id"], login.body["session_ticket"]};
  Response fresh = c().get("/v1/player/info", p.ticket);
  // Name and avatar are present but null until the player sets them.
  EXPECT_TRUE(fresh.body["profile"]["display_name"].is_null());
  EXPECT_TRUE(fresh.body["profile"]["avatar_url"].is_null());

  ASSERT_EQ(c().post("/v1/player/avatar-url", {{"avatar_url", "7,12"}}, p.ticket).status, 200);
  ASSERT_EQ(c().post("/v1/player/display-name", {{"display_name", "Guest777"}}, p.ticket).status, 200);
  json info = c().get("/v1/player/info", p.ticket).body;
  EXPECT_EQ(info["player_id"], p.id);
  EXPECT_EQ(info["profile"]["display_name"], "Guest777");
  EXPECT_EQ(info["profile"]["avatar_url"], "7,12");
  EXPECT_EQ(info["profile"]["locations"], json::parse(R"([{"country_code":"DE","continent_code":"EU"}])"));
  // The player's own view includes the balances, which are still the ones a new account starts
  // with.
  EXPECT_EQ(info["inventory"], json::parse(R"({"ST":1000,"GB":10,"GC":0,"GM":0})"));

  Player other = player("info-other");
  // Another player's ticket with an explicit player_id shows the same profile, but without the
  // inventory.
  json seen = c().get("/v1/player/info?player_id=" + p.id, other.ticket).body;
  EXPECT_EQ(seen["profile"]["avatar_url"], "7,12");
  EXPECT_FALSE(seen.contains("inventory")) << "balances are private";
  expect_error(c().get("/v1/player/info?player_id=NOSUCHPLAYER", p.ticket), 404, "not_found", "unknown player");
  // An avatar text of 257 characters is refused, and the read that follows shows that the earlier
  // value was not overwritten.
  expect_error(c().post("/v1/player/avatar-url", {{"avatar_url", std::string(257, '1')}}, p.ticket), 400,
               "invalid_request", "long avatar");
  EXPECT_EQ(c().get("/v1/player/info", p.ticket).body["profile"]["avatar_url"], "7,12");
}

// --- user data -----------------------------------------------------------------------------------------------------

TEST_P(ApiTest, UserDataOwnerSeesAllOthersSeeOnlyPublicEntries) {
  Player owner = player("data-owner"), other = player("data-other");
  // The permission in a request applies to all the keys it carries, so both of these become
  // public.
  ASSERT_EQ(
      c().post("/v1/player/data",
               {{"data", {{"X_Points", "350"}, {"Level.001.StarsCount", "3"}}}, {"permission", "Public"}}, owner.ticket)
          .status,
      200);
  ASSERT_EQ(c().post("/v1/player/data", {{"data", {{"noAds", "1"}}}}, owner.ticket).status, 200);  // default Private

  json own = user_data(owner);
  EXPECT_EQ(own.size(), 3u);
  EXPECT_EQ(own["X_Points"]["value"], "350");
  EXPECT_EQ(own["X_Points"]["permission"], "Public");
  EXPECT_EQ(own["noAds"]["permission"], "Private");

  json seen = user_data(other, owner.id);
  // Of the owner's three keys two are public, and the private noAds is left out for the other
  // player.
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_FALSE(seen.contains("noAds"));

  // Three keys are asked for and two exist: an unknown key is skipped without an error or a null
  // entry.
  json some = c().get("/v1/player/data?keys=X_Points,noAds,absent", owner.ticket).body["data"];
  EXPECT_EQ(some.size(), 2u);

  // One request can change and delete together: X_Points gets a new value, and the null removes
  // noAds.
  ASSERT_EQ(c().post("/v1/player/data", {{"data", {{"X_Points", "400"}, {"noAds", nullptr}}}}, owner.ticket).status,
            200);
  own = user_data(owner);
  EXPECT_EQ(own["X_Points"]["value"], "400");
  EXPECT_FALSE(own.contains("noAds")) << "null deletes";
  EXPECT_TRUE(user_data(other).empty()) << "writes land only on the writer";
}

TEST_P(ApiTest, RefusedUserDataUpdatesChangeNothing) {
  Player p = player("data-bad"), other = player("data-victim");
  // Keys k0 to k14, all with the value v, as the state that the refused updates must leave alone.
  json fifteen = json::object();
  for (int i = 0; i < 15; ++i) fifteen["k" + std::to_string(i)] = "v";
  ASSERT_EQ(c().post("/v1/player/data", {{"data", fifteen}}, p.ticket).status, 200);
  json six_more = json::object();
  for (int i = 0; i < 6; ++i) six_more["n" + std::to_string(i)] = "v";
  // k0 exists already and adds nothing to the count: 15 stored and 6 new keys make 21. It is
  // changed in the same request so that a partly applied update would show in the final check of
  // k0.
  six_more["k0"] = "changed";

  struct Case {
    json body;
    int status;
    const char* code;
  };
  // The other rows break the form of a key, a value, the data object or the permission. The last
  // one is well formed but names another player, and is therefore answered with 403 instead of
  // 400.
  const Case cases[] = {
      {{{"data", six_more}}, 400, "limit_exceeded"},  // 21 keys: past the title's 20
      {{{"data", {{std::string(65, 'k'), "v"}}}}, 400, "invalid_request"},
      {{{"data", {{"bad key", "v"}}}}, 400, "invalid_request"},
      {{{"data", {{"k0", 5}}}}, 400, "invalid_request"},
      {{{"data", {{"k0", std::string(1025, 'v')}}}}, 400, "invalid_request"},
      {{{"data", {{"k0", "bell\x07"}}}}, 400, "invalid_request"},
      {{{"data", json::object()}}, 400, "invalid_request"},
      {{{"data", "k0=1"}}, 400, "invalid_request"},
      {{{"data", {{"k0", "x"}}}, {"permission", "Everyone"}}, 400, "invalid_request"},
      {{{"data", {{"k0", "x"}}}, {"player_id", other.id}}, 403, "forbidden"},
  };
  for (const Case& k : cases) {
    expect_error(c().post("/v1/player/data", k.body, p.ticket), k.status, k.code, k.body.dump().substr(0, 120));
  }
  // Still fifteen keys, with k0 unchanged, and nothing written to the other player either.
  json after = user_data(p);
  EXPECT_EQ(after.size(), 15u);
  EXPECT_EQ(after["k0"]["value"], "v");
  EXPECT_TRUE(user_data(other).empty());
}

// --- currency ------------------------------------------------------------------------------------------------------

TEST_P(ApiTest, CurrencyStartsAtTheTitlesBalancesAndMayGoBelowZero) {
  Player p = player("money");
  EXPECT_EQ(balances(p), json::parse(R"({"ST":1000,"GB":10,"GC":0,"GM":0})"));
  struct Step {
    const char* path;
    const char* code;
    std::int64_t amount, balance;
  };
  // The balances follow on from each other. ST goes 1000 + 250000 = 251000, then back to 250000.
  // GC starts at 0, drops to -1500 and rises to -500. GB falls from 10 to exactly 0.
  const Step steps[] = {{"/v1/currency/add", "ST", 250000, 251000},
                        {"/v1/currency/subtract", "ST", 1000, 250000},
                        {"/v1/currency/subtract", "GC", 1500, -1500},
                        {"/v1/currency/add", "GC", 1000, -500},
                        {"/v1/currency/subtract", "GB", 10, 0}};
  for (const Step& s : steps) {
    Response r = c().post(s.path, {{"code", s.code}, {"amount", s.amount}}, p.ticket);
    ASSERT_EQ(r.status, 200) << s.path << " " << s.code;
    EXPECT_EQ(r.body["balance"], s.balance);
    EXPECT_EQ(r.body["code"], s.code);
  }
  EXPECT_EQ(balances(p), json::parse(R"({"ST":250000,"GB":0,"GC":-500,"GM":0})"));
  EXPECT_EQ(balances(player("money-other"))["ST"], 1000) << "balances are per player";
}

TEST_P(ApiTest, RefusedCurrencyChangesChangeNothing) {
  Player p = player("money-bad");
  // The lower-case code shows that codes are matched exactly. 18,446,744,073,709,551,615 is the
  // largest unsigned 64-bit number and would turn into -1 if forced into a signed one. The last
  // row is well formed, but 1000 + 999,001 = 1,000,001 is one past the limit, hence 409 and not
  // 400.
  const RouteCase cases[] = {
      {"/v1/currency/add", {{"code", "XX"}, {"amount", 5}}, 400, "unknown_currency"},
      {"/v1/currency/add", {{"code", "st"}, {"amount", 5}}, 400, "unknown_currency"},
      {"/v1/currency/add", {{"code", "ST"}, {"amount", 0}}, 400, "invalid_request"},
      {"/v1/currency/add", {{"code", "ST"}, {"amount", -5}}, 400, "invalid_request"},
      {"/v1/currency/add", {{"code", "ST"}, {"amount", 1'000'000'001}}, 400, "invalid_request"},
      {"/v1/currency/add", {{"code", "ST"}, {"amount", 18'446'744'073'709'551'615ull}}, 400, "invalid_request"},
      {"/v1/currency/add", {{"code", "ST"}, {"amount", 2.5}}, 400, "invalid_request"},
      {"/v1/currency/add", {{"code", "ST"}, {"amount", "5"}}, 400, "invalid_request"},
      {"/v1/currency/add", {{"code", "ST"}}, 400, "invalid_request"},
      {"/v1/currency/subtract", {{"amount", 5}}, 400, "invalid_request"},
      {"/v1/currency/add", {{"code", "ST"}, {"amount", 999'001}}, 409, "balance_limit"},  // past the title's 1,000,000
  };
  for (const RouteCase& k : cases) expect_error(c().post(k.path, k.body, p.ticket), k.status, k.code, k.body.dump());
  EXPECT_EQ(balances(p), json::parse(R"({"ST":1000,"GB":10,"GC":0,"GM":0})"));
}

// --- statistics ----------------------------------------------------------------------------------------------------

TEST_P(ApiTest, StatisticIncrementsAddUpInTheirCurrentPeriod) {
  Player p = player("stats");
  // Sends one batch of increments and returns the statistics from the reply, so the caller can
  // check the new totals.
  auto send = [&](json updates) {
    Response r = c().post("/v1/statistics", {{"statistics", updates}}, p.ticket);
    EXPECT_EQ(r.status, 200) << r.body.dump();
    return r.body["statistics"];
  };
  send(
      {{{"name", "Level1"}, {"value", 30}}, {{"name", "Level3"}, {"value", 30}}, {{"name", "Level50"}, {"value", 30}}});
  // Values are added to what is stored: Level1 goes from 30 to 18, while Level100 starts from
  // nothing and becomes 3. Level3 and Level50 are not named and keep their 30.
  json second = send({{{"name", "Level1"}, {"value", -12}}, {{"name", "Level100"}, {"value", 3}}});
  EXPECT_EQ(statistics(p),
            (std::map<std::string, std::int64_t>{{"Level1", 18}, {"Level3", 30}, {"Level50", 30}, {"Level100", 3}}));
  // The title file is loaded here as well, so the expected version follows from the reset rule of
  // each statistic and the current time.
  TitleConfig title = load_title_config(title_.string());
  json read = c().get("/v1/statistics", p.ticket).body["statistics"];
  for (const json& s : read) {
    EXPECT_EQ(s["version"], statistic_period(title.statistic(s["name"])->reset, now())) << s.dump();
  }
  // The reply keeps the order of the request and gives the total after the change, 18, not the
  // increment of -12.
  EXPECT_EQ(second[0]["name"], "Level1");
  EXPECT_EQ(second[0]["value"], 18);
}

TEST_P(ApiTest, RefusedStatisticUpdatesApplyNoPartOfTheRequest) {
  Player p = player("stats-bad");
  ASSERT_EQ(c().post("/v1/statistics", {{"statistics", {{{"name", "Level1"}, {"value", 5}}}}}, p.ticket).status, 200);
  json too_many = json::array();
  for (int i = 0; i < 33; ++i) too_many.push_back({{"name", "Level1"}, {"value", 1}});
  struct Case {
    json updates;
    const char* code;
  };
  // In the first two rows a valid addition of 5 to Level1 comes before the entry that is refused.
  // If the server applied updates one by one, Level1 would end above 5.
  const Case cases[] = {
      {{{{"name", "Level1"}, {"value", 5}}, {{"name", "Level9"}, {"value", 5}}}, "unknown_statistic"},
      {{{{"name", "Level1"}, {"value", 5}}, {{"name", "Level1"}, {"value", 5}}}, "invalid_request"},
      {{{{"name", "Level1"}, {"value", 1'000'000'001}}}, "invalid_request"},
      {{{{"name", "Level1"}, {"value", "5"}}}, "invalid_request"},
      {{{{"name", "Level1"}}}, "invalid_request"},
      {{"Level1"}, "invalid_request"},
      {json::array(), "invalid_request"},
      {too_many, "invalid_request"},
  };
  for (const Case& k : cases) {
    expect_error(c().post("/v1/statistics", {{"statistics", k.updates}}, p.ticket), 400, k.code,
                 k.updates.dump().substr(0, 100));
  }
  // Only the 5 sent before the refused requests is left.
  EXPECT_EQ(statistics(p), (std::map<std::string, std::int64_t>{{"Level1", 5}}));
}

// --- leaderboards --------------------------------------------------------------------------------------------------

TEST_P(ApiTest, LeaderboardListsTopValuesWithStableTiesAndProfileFields) {
  // The repeated 40s and 90s create ties, so the order among equal values is tested too.
  const std::int64_t values[] = {40, 90, 40, 10, 90, 40};
  std::vector<Player> players;
  std::vector<std::pair<std::int64_t, std::string>> expected;  // value desc, then player id
  for (std::size_t i = 0; i < std::size(values); ++i) {
    Player p = player("board" + std::to_string(i));
    c().post("/v1/statistics", {{"statistics", {{{"name", "Level100"}, {"value", values[i]}}}}}, p.ticket);
    c().post("/v1/player/display-name", {{"display_name", "Golfer" + std::to_string(i)}}, p.ticket);
    c().post("/v1/player/avatar-url", {{"avatar_url", std::to_string(i) + ",5"}}, p.ticket);
    players.push_back(p);
    // The value is stored negated so that an ordinary ascending sort puts the highest first, -90
    // before -40, and orders equal values by ascending player id.
    expected.emplace_back(-values[i], p.id);
  }
  std::sort(expected.begin(), expected.end());

  json all = board(players[0], "statistic=Level100&max=100");
  EXPECT_EQ(all["statistic"], "Level100");
  ASSERT_EQ(all["entries"].size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const json& e = all["entries"][i];
    // Positions count from 0.
    EXPECT_EQ(e["position"], i);
    EXPECT_EQ(e["value"], -expected[i].first);
    EXPECT_EQ(e["player_id"], expected[i].second);
    // Finds the number the player was created with, since name and avatar were built from it. It
    // generally differs from the position on the board.
    std::size_t who =
        std::find_if(players.begin(), players.end(), [&](auto& p) { return p.id == e["player_id"]; }) - players.begin();
    EXPECT_EQ(e["display_name"], "Golfer" + std::to_string(who));
    EXPECT_EQ(e["profile"]["avatar_url"], std::to_string(who) + ",5");
    EXPECT_TRUE(e["profile"]["locations"].is_array());
  }
  // Asks for positions 2 to 4. The positions in the reply refer to the whole board and do not
  // start again at 0 for the page.
  json page = board(players[0], "statistic=Level100&start=2&max=3");
  ASSERT_EQ(page["entries"].size(), 3u);
  EXPECT_EQ(page["entries"][0]["position"], 2);
  EXPECT_EQ(page["entries"][0]["player_id"], expected[2].second);
  EXPECT_EQ(board(players[0], "statistic=Level100&max=100"), all) << "the same order on every read";

  // The version in the reply identifies the period shown; one less selects the period before it,
  // one more a period that has not begun.
  std::int64_t today = all["version"];
  EXPECT_TRUE(board(players[0], "statistic=Level100&version=" + std::to_string(today - 1))["entries"].empty())
      << "yesterday's board holds nothing of today's";
  // A known statistic without values gives an empty board with status 200, unlike the unknown
  // Level9 below, which is an error.
  EXPECT_TRUE(board(players[0], "statistic=Level1")["entries"].empty());

  // The largest page is 100, as used above, so 0 and 101 fall just outside. An empty version is
  // refused as well and is not treated as if it were left out.
  const char* bad[] = {"statistic=Level100&max=0",   "statistic=Level100&max=101", "statistic=Level100&start=-1",
                       "statistic=Level100&max=ten", "statistic=Level9",           "",
                       "statistic=Level100&version="};
  for (const char* q : bad) {
    Response r = c().get(std::string("/v1/leaderboard?") + q, players[0].ticket);
    EXPECT_EQ(r.status, 400) << q << r.body.dump();
  }
  EXPECT_EQ(
      c().get("/v1/leaderboard?statistic=Level100&version=" + std::to_string(today + 1), players[0].ticket).status, 400)
      << "a future period cannot be read";
}

TEST_P(ApiTest, AroundPlayerBoardIsTheSliceOfTheFullBoardCentredOnThePlayer) {
  const std::int64_t values[] = {100, 300, 200, 300, 500, 300, 400, 300};  // ties on both sides of a player
  std::vector<Player> players;
  for (std::int64_t v : values) {
    Player p = player("around");
    c().post("/v1/statistics", {{"statistics", {{{"name", "Level50"}, {"value", v}}}}}, p.ticket);
    players.push_back(p);
  }
  // The full board serves as the reference: the expected slices are cut from it, so positions and
  // the order of ties have to agree between the two endpoints.
  json full = board(players[0], "statistic=Level50&max=100")["entries"];
  ASSERT_EQ(full.size(), players.size());
  for (const Player& p : players) {
    // The player's place on the full board, counted from 0.
    std::int64_t at =
        std::find_if(full.begin(), full.end(), [&](const json& e) { return e["player_id"] == p.id; }) - full.begin();
    for (std::int64_t max : {1, 2, 3, 4, 8}) {
      json around =
          c().get("/v1/leaderboard/around?statistic=Level50&max=" + std::to_string(max), p.ticket).body["entries"];
      // Up to (max - 1) / 2 entries stand above the player. At place 4 with max 4 that is one, so
      // the slice covers places 3 to 6, with two entries below.
      std::int64_t first = std::max<std::int64_t>(0, at - (max - 1) / 2);
      std::int64_t last = std::min<std::int64_t>(static_cast<std::int64_t>(full.size()), first + max);
      // At place 7 of 8 with max 3, the slice would be places 6 and 7 only, so it is moved up to
      // start at 5. The lower bound of 0 matters when max exceeds the size of the board.
      if (last - first < max) first = std::max<std::int64_t>(0, last - max);  // near the bottom it fills upwards
      json expected(full.begin() + first, full.begin() + last);
      EXPECT_EQ(around, expected) << "player at " << at << ", max " << max;
    }
  }
  Player absent = player("around-absent");
  // A player without a value has no place to centre on and gets an empty list.
  EXPECT_TRUE(c().get("/v1/leaderboard/around?statistic=Level50", absent.ticket).body["entries"].empty());
}

// --- receipts ------------------------------------------------------------------------------------------------------

json google_purchase(const std::string& token) {
  // A purchase that is accepted once it is signed with the right key; the tests below spoil one
  // field at a time. The order id contains the token, so a new token also gives a new order.
  return {{"orderId", "GPA.3372-" + token},
          {"packageName", "com.ardo.golf"},
          {"productId", "com.ardo.cash3"},
          {"purchaseTime", 1766400000000},
          {"purchaseState", 0},
          {"purchaseToken", token}};
}

// Adds the price fields that go beside the signed receipt. The receipt is taken by value, so the
// caller's copy stays without them.
json with_price(json receipt) {
  receipt["currency_code"] = "EUR";
  receipt["purchase_price"] = 99;
  return receipt;
}

TEST_P(ApiTest, GooglePlayReceiptIsValidatedAndRedeemableOnce) {
  Player buyer = player("buyer"), other = player("buyer-other");
  const Key& store = Keys::shared().store;
  std::string token = "token-" + random_hex(8);
  json receipt = with_price(google_play_receipt(google_purchase(token), store));
  Response ok = c().post("/v1/receipts/google-play", receipt, buyer.ticket);
  ASSERT_EQ(ok.status, 200) << ok.body.dump();
  EXPECT_EQ(ok.body["valid"], true);
  EXPECT_EQ(ok.body["product_id"], "com.ardo.cash3");
  // The same receipt is refused for the buyer and for another player, so redemption is tied to the
  // purchase and not to the account that sent it.
  expect_error(c().post("/v1/receipts/google-play", receipt, buyer.ticket), 409, "already_redeemed", "twice");
  expect_error(c().post("/v1/receipts/google-play", receipt, other.ticket), 409, "already_redeemed", "other player");

  json tampered = with_price(google_play_receipt(google_purchase("t2-" + random_hex(4)), store));
  // The text is swapped after signing, so the signature no longer belongs to it.
  tampered["receipt_json"] = google_purchase("t2").dump();  // signature of another text
  json foreign = google_purchase("t3-" + random_hex(4));
  foreign["packageName"] = "com.other.game";
  json cancelled = google_purchase("t4-" + random_hex(4));
  cancelled["purchaseState"] = 1;
  json unknown = google_purchase("t5-" + random_hex(4));
  unknown["productId"] = "com.ardo.cash99";
  json bad_base64 = with_price(google_play_receipt(google_purchase("t6"), store));
  bad_base64["signature"] = "%%%";
  json bad_currency = with_price(google_play_receipt(google_purchase("t7-" + random_hex(4)), store));
  bad_currency["currency_code"] = "euro";
  json negative_price = with_price(google_play_receipt(google_purchase("t8-" + random_hex(4)), store));
  negative_price["purchase_price"] = -1;
  // Besides the receipts spoiled above, one row is signed with the wrong key and the last has a
  // price but no receipt. These purchases were not redeemed before, so the answer must be 400 and
  // not the 409 of a repeated one.
  const json cases[] = {
      tampered,
      with_price(google_play_receipt(google_purchase("t1-" + random_hex(4)), Keys::shared().apple)),
      with_price(google_play_receipt(foreign, store)),
      with_price(google_play_receipt(cancelled, store)),
      with_price(google_play_receipt(unknown, store)),
      bad_base64,
      bad_currency,
      negative_price,
      {{"currency_code", "EUR"}, {"purchase_price", 99}},
  };
  for (const json& k : cases) {
    Response r = c().post("/v1/receipts/google-play", k, buyer.ticket);
    EXPECT_EQ(r.status, 400) << k.dump().substr(0, 200) << r.body.dump();
  }
}

TEST_P(ApiTest, AppStoreTestReceiptIsValidatedAndRedeemableOnce) {
  Player buyer = player("ios-buyer");
  // Only the transaction id and the bundle vary; the other fields stay acceptable, so the cases
  // below differ just where intended.
  auto purchase = [](const std::string& tx, const std::string& bundle) {
    return json{{"bundle_id", bundle},
                {"product_id", "com.ardo.gold5"},
                {"transaction_id", tx},
                {"purchase_date_ms", 1766400000000}};
  };
  std::string tx = "1000000" + random_hex(4);
  json receipt = with_price(app_store_receipt(purchase(tx, "com.ardo.golf"), Keys::shared().store));
  Response ok = c().post("/v1/receipts/app-store", receipt, buyer.ticket);
  ASSERT_EQ(ok.status, 200) << ok.body.dump();
  EXPECT_EQ(ok.body["product_id"], "com.ardo.gold5");
  expect_error(c().post("/v1/receipts/app-store", receipt, buyer.ticket), 409, "already_redeemed", "twice");

  // A foreign bundle, a signature made with the wrong key, text that decodes to something other
  // than JSON, and text that is not base64. The first two use new transaction ids, so they cannot
  // be taken for the purchase already redeemed.
  const json cases[] = {
      with_price(app_store_receipt(purchase("x1" + tx, "com.other"), Keys::shared().store)),
      with_price(app_store_receipt(purchase("x2" + tx, "com.ardo.golf"), Keys::shared().apple)),
      with_price({{"receipt_data", "bm90IGpzb24="}}),  // "not json"
      with_price({{"receipt_data", "***"}}),
  };
  for (const json& k : cases)
    expect_error(c().post("/v1/receipts/app-store", k, buyer.ticket), 400, "invalid_receipt", k.dump().substr(0, 120));
}

// --- hostile input and operations ----------------------------------------------------------------------------------

TEST_P(ApiTest, MalformedRequestsGetClearErrorsAndChangeNothing) {
  Player p = player("hostile");
  // Fifty nested arrays are still valid JSON, so the refusal of this body is not a matter of
  // syntax.
  std::string deep = std::string(50, '[') + std::string(50, ']');
  // The truncated, non-object, nested and empty bodies give 400, while the one padded with 20,000
  // characters is too large and gives 413. The nested and padded bodies carry a valid amount of 5,
  // which would show in the balance if either were carried out.
  const std::pair<std::string, int> bodies[] = {
      {"{\"code\":\"ST\",\"amount\":", 400},
      {"[\"ST\",5]", 400},
      {"{\"code\":\"ST\",\"amount\":5,\"x\":" + deep + "}", 400},
      {"", 400},
      {"{\"code\":\"ST\",\"amount\":5,\"pad\":\"" + std::string(20000, 'x') + "\"}", 413},
  };
  for (const auto& [body, status] : bodies) {
    Response r = c().post_raw("/v1/currency/add", body, p.ticket);
    EXPECT_EQ(r.status, status) << body.substr(0, 60);
    // Even a body that cannot be parsed must be answered with a JSON object that contains an
    // error.
    EXPECT_TRUE(r.body.is_object() && r.body.contains("error")) << r.body.dump().substr(0, 100);
  }
  expect_error(c().get("/v1/nothing-here", p.ticket), 404, "not_found", "unknown route");
  EXPECT_EQ(balances(p)["ST"], 1000);
}

TEST_P(ApiTest, HealthAndMetricsReportTheService) {
  Response health = c().get("/health");
  EXPECT_EQ(health.status, 200);
  EXPECT_EQ(health.body["status"], "ok");
  Player p = player("metrics");
  // One accepted and one refused call to the same route. The expected lines hold exact counts, 1
  // for status 200, 1 for 400 and 2 for the duration, so another call to this route before the
  // metrics are read would break the test.
  c().post("/v1/currency/add", {{"code", "ST"}, {"amount", 1}}, p.ticket);
  c().post("/v1/currency/add", {{"code", "XX"}, {"amount", 1}}, p.ticket);
  Response metrics = c().get("/metrics");
  ASSERT_EQ(metrics.status, 200);
  // The metrics are plain text, which the client hands over as a JSON string.
  std::string text = metrics.body.get<std::string>();
  for (const char* line : {"golf_http_requests_total{route=\"/v1/currency/add\",status=\"200\"} 1",
                           "golf_http_requests_total{route=\"/v1/currency/add\",status=\"400\"} 1",
                           "golf_http_request_duration_seconds_count{route=\"/v1/currency/add\"} 2",
                           "# TYPE golf_http_request_duration_seconds histogram"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

TEST_P(ApiTest, RequestLogCarriesNoSecrets) {
  std::string device = "logged-" + random_hex(4);
  Player p = sign_in(c(), device);
  c().post("/v1/player/data", {{"data", {{"secretish", "value-in-body"}}}}, p.ticket);
  c().get("/v1/leaderboard?statistic=Level1&marker=query-text", p.ticket);
  // The server is stopped before its log is read, so no more lines are being added.
  server_->stop();
  std::ifstream in(dir_.path() / "server.log");
  std::string line, log;
  int requests = 0;
  while (std::getline(in, line)) {
    // With exceptions turned off, a bad line gives a discarded value instead of a throw, and the
    // assertion below can print that line.
    json j = json::parse(line, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << "every log line is JSON: " << line;
    if (j.value("msg", "") == "request") ++requests;
    log += line + "\n";
  }
  // The sign-in, the data write and the leaderboard read.
  EXPECT_EQ(requests, 3);
  // The log may hold neither the ticket nor its hash, the device id, anything from a request body,
  // or the query string of an address. The player id is allowed and is required below.
  for (const std::string& secret :
       {p.ticket, sha256_hex(p.ticket), device, std::string("value-in-body"), std::string("query-text")}) {
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
  }
  EXPECT_NE(log.find(p.id), std::string::npos) << "requests are attributed to the player id";
  server_.reset();
}

TEST_P(ApiTest, AdminInspectsAndDeletesAPlayerWhoThenIsNotFound) {
  std::string device = "admin-" + random_hex(4);
  Player p = sign_in(c(), device);
  c().post("/v1/currency/add", {{"code", "GB"}, {"amount", 5}}, p.ticket);
  c().post("/v1/statistics", {{"statistics", {{{"name", "Level50"}, {"value", 9}}}}}, p.ticket);

  // The admin tool works on the same title file and database as the running server. It finds a
  // player by identity kind and external id, and prints the player id on a line of its own.
  auto [found_status, found] = run_admin(title_, db_, {"find", "android", device});
  EXPECT_EQ(found_status, 0);
  EXPECT_EQ(found, p.id + "\n");
  auto [inspect_status, dump] = run_admin(title_, db_, {"inspect", p.id});
  ASSERT_EQ(inspect_status, 0);
  json d = json::parse(dump);
  // The starting 10 plus the 5 added above.
  EXPECT_EQ(d["balances"]["GB"], 15);
  EXPECT_EQ(d["statistics"][0]["value"], 9);
  EXPECT_EQ(d["identities"][0]["external_id"], device);
  // The player signed in once, so there is one ticket that has not expired.
  EXPECT_EQ(d["live_tickets"], 1);

  EXPECT_EQ(run_admin(title_, db_, {"delete", p.id}).first, 0);
  // After the deletion the same commands must exit with a status other than 0, and so must an
  // unknown command.
  EXPECT_NE(run_admin(title_, db_, {"inspect", p.id}).first, 0);
  EXPECT_NE(run_admin(title_, db_, {"delete", p.id}).first, 0) << "deleting twice reports the missing player";
  EXPECT_NE(run_admin(title_, db_, {"explode"}).first, 0);

  // The admin deleted the player through another process: the server trusted the ticket it checked last for at
  // most ticket_cache_ms (1 s), counted from that check.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  expect_error(c().get("/v1/currency", p.ticket), 401, "unauthorized", "ticket of a deleted player");
  // The request does not ask for an account, so a deleted player must not come back just by
  // signing in.
  Response gone = c().post("/v1/login/android", {{"title_id", "GOLFTEST"}, {"device_id", device}});
  expect_error(gone, 404, "user_not_found", "deleted account");
  Player fresh = sign_in(c(), device, true);
  // The device is the same, but the new account has its own id and the starting 10 GB, not the 15
  // of the deleted one.
  EXPECT_NE(fresh.id, p.id);
  EXPECT_EQ(balances(fresh)["GB"], 10) << "a recreated account starts afresh";
}

}  // namespace
}  // namespace golf::backend::test
