// Where the service and API.md once disagreed: foreign player ids, required fields, lengths in characters,
// assigned country codes, invisible padding in names, missing parameters and malformed identity tokens.
#include <gtest/gtest.h>

#include "harness.hpp"

namespace golf::backend::test {
namespace {

// The helpers read a player's state back through the public routes, so the tests judge a refused
// write by what a client would see afterwards and not by its status alone.
class ContractTest : public LiveServerTest {
 protected:
  json info(const Player& p) { return c().get("/v1/player/info", p.ticket).body; }
  // Bundles three responses into one value, so a single comparison before and after covers the
  // profile, the stored data and the statistics.
  json state(const Player& p) {
    return {{"info", info(p)},
            {"data", c().get("/v1/player/data", p.ticket).body},
            {"statistics", c().get("/v1/statistics", p.ticket).body}};
  }
};
GOLF_INSTANTIATE_ENGINES(ContractTest);

// For a one-character s, n is the length in characters while the byte length grows faster: 25
// copies of "é" make 50 bytes.
std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST_P(ContractTest, AWriteNamingAnotherPlayerIsForbiddenAndChangesNobody) {
  Player caller = player("caller"), victim = player("victim");
  // The random token keeps this purchase distinct from those of other runs, since the last loop of
  // the test really submits it and expects success.
  json receipt = google_play_receipt({{"packageName", "com.ardo.golf"},
                                      {"productId", "com.ardo.cash1"},
                                      {"purchaseToken", "foreign-" + random_hex(6)}},
                                     Keys::shared().store);
  receipt["currency_code"] = "EUR";
  receipt["purchase_price"] = 99;
  // These bodies are complete and valid without a player_id, so when one is refused below, the
  // added id is the only possible reason. The last loop confirms it by getting 200 for each of
  // them.
  const std::pair<const char*, json> writes[] = {
      {"/v1/player/display-name", {{"display_name", "Intruder"}}},
      {"/v1/player/avatar-url", {{"avatar_url", "1,1"}}},
      {"/v1/player/data", {{"data", {{"k", "v"}}}}},
      {"/v1/currency/add", {{"code", "ST"}, {"amount", 5}}},
      {"/v1/currency/subtract", {{"code", "ST"}, {"amount", 5}}},
      {"/v1/statistics", {{"statistics", {{{"name", "Level50"}, {"value", 5}}}}}},
      {"/v1/receipts/google-play", receipt},
  };
  // Taken before the first foreign write, because an ignored player_id would show up on the caller
  // and an obeyed one on the victim.
  json before_caller = state(caller), before_victim = state(victim);
  for (const auto& [path, body] : writes) {
    json foreign = body;
    foreign["player_id"] = victim.id;
    expect_error(c().post(path, foreign, caller.ticket), 403, "forbidden", path);
    // An id of the wrong type is a malformed request and gives 400, whereas a well-formed id of
    // somebody else gives 403.
    foreign["player_id"] = 7;
    expect_error(c().post(path, foreign, caller.ticket), 400, "invalid_request", std::string(path) + " numeric id");
  }
  EXPECT_EQ(state(caller), before_caller) << "not applied to the caller either";
  EXPECT_EQ(state(victim), before_victim);
  // This has to come after the two comparisons, as these writes do succeed and change the caller.
  for (const auto& [path, body] : writes) {
    json own = body;
    own["player_id"] = caller.id;
    EXPECT_EQ(c().post(path, own, caller.ticket).status, 200) << path << ": the caller's own id is allowed";
  }
}

TEST_P(ContractTest, RequiredFieldsAndPermissionsAreChecked) {
  Player p = player("fields");
  // A known avatar is stored first, so that a refused update which still overwrote or cleared it
  // would be noticed below.
  ASSERT_EQ(c().post("/v1/player/avatar-url", {{"avatar_url", "7,12"}}, p.ticket).status, 200);
  // The avatar cases are a missing field, a null and a wrong type. The permission cases carry
  // valid data, so only the permission can cause the refusal: empty, an unknown word, and a
  // number.
  const RouteCase cases[] = {
      {"/v1/player/avatar-url", json::object(), 400, "invalid_request"},
      {"/v1/player/avatar-url", {{"avatar_url", nullptr}}, 400, "invalid_request"},
      {"/v1/player/avatar-url", {{"avatar_url", 7}}, 400, "invalid_request"},
      {"/v1/player/data", {{"data", {{"k", "v"}}}, {"permission", ""}}, 400, "invalid_request"},
      {"/v1/player/data", {{"data", {{"k", "v"}}}, {"permission", "public"}}, 400, "invalid_request"},
      {"/v1/player/data", {{"data", {{"k", "v"}}}, {"permission", 1}}, 400, "invalid_request"},
  };
  for (const RouteCase& k : cases) expect_error(c().post(k.path, k.body, p.ticket), k.status, k.code, k.body.dump());
  EXPECT_EQ(info(p)["profile"]["avatar_url"], "7,12");
  // The refused writes all named the key k; an empty object shows that none of them stored it
  // before the permission was rejected.
  EXPECT_TRUE(c().get("/v1/player/data", p.ticket).body["data"].empty());

  // The null entry stands for leaving the field out, not for sending null: the body gets a
  // permission only in the other case. Both must read back as "Private".
  for (const json& permission : {json(nullptr), json("Private")}) {
    json body = {{"data", {{"k", "v"}}}};
    if (!permission.is_null()) body["permission"] = permission;
    ASSERT_EQ(c().post("/v1/player/data", body, p.ticket).status, 200);
    EXPECT_EQ(c().get("/v1/player/data", p.ticket).body["data"]["k"]["permission"], "Private") << permission;
  }
  ASSERT_EQ(c().post("/v1/player/avatar-url", {{"avatar_url", ""}}, p.ticket).status, 200);
  EXPECT_EQ(info(p)["profile"]["avatar_url"], "") << "empty text is text, stored as given";
}

TEST_P(ContractTest, AnotherPlayersDataForAnUnknownIdIsNotFound) {
  Player p = player("reader");
  // An unknown id must be reported as such even with a key filter, rather than as an empty result
  // that looks like a player without data.
  for (const char* path : {"/v1/player/data?player_id=0000000000000000", "/v1/player/info?player_id=0000000000000000",
                           "/v1/player/data?player_id=0000000000000000&keys=a"}) {
    expect_error(c().get(path, p.ticket), 404, "not_found", path);
  }
  // Naming oneself in the query is allowed and shows that the parameter as such is not what gets
  // refused.
  EXPECT_EQ(c().get("/v1/player/data?player_id=" + p.id, p.ticket).status, 200);
}

TEST_P(ContractTest, LengthLimitsCountCharactersNotBytes) {
  Player p = player("lengths");
  struct Case {
    const char* path;
    const char* field;
    std::string text;
    bool accepted;
  };
  // The pairs sit on either side of each limit: 25 characters for a name and 256 for an avatar. A
  // byte count would refuse the accepted ones far too early, since 25 times "é" is 50 bytes and
  // 256 times "€" is 768.
  const Case cases[] = {
      {"/v1/player/display-name", "display_name", repeat("é", 25), true},
      {"/v1/player/display-name", "display_name", repeat("é", 26), false},
      {"/v1/player/display-name", "display_name", repeat("🏌", 3), true},
      {"/v1/player/avatar-url", "avatar_url", repeat("€", 256), true},
      {"/v1/player/avatar-url", "avatar_url", repeat("€", 257), false},
  };
  for (const Case& k : cases) {
    Response r = c().post(k.path, {{k.field, k.text}}, p.ticket);
    EXPECT_EQ(r.status, k.accepted ? 200 : 400) << k.field << " of " << k.text.size() << " bytes: " << r.body.dump();
    if (k.accepted) {
      // Reading the text back shows that it was stored whole, not cut at some byte length.
      EXPECT_EQ(info(p)["profile"][k.field], k.text);
    }
  }
  // The accepted value has 1024 characters in 2048 bytes; one more character is refused.
  for (const auto& [value, accepted] : {std::pair{repeat("ü", 1024), true}, std::pair{repeat("ü", 1025), false}}) {
    Response r = c().post("/v1/player/data", {{"data", {{"wide", value}}}}, p.ticket);
    EXPECT_EQ(r.status, accepted ? 200 : 400) << value.size() << " bytes";
  }
  // This runs after the refused 1025-character write to the same key, so it also shows that the
  // earlier value survived.
  EXPECT_EQ(c().get("/v1/player/data", p.ticket).body["data"]["wide"]["value"], repeat("ü", 1024));
  Response ios = c().post("/v1/login/ios", {{"title_id", "GOLFTEST"},
                                            {"device_id", "ios-" + random_hex(4)},
                                            {"create_account", true},
                                            {"os", repeat("ö", 64)}});
  EXPECT_EQ(ios.status, 200) << ios.body.dump();
}

TEST_P(ContractTest, CountryCodesMustBeAssigned) {
  // Two capital letters are not enough. XX, ZZ and QQ lie in the user-assigned range of ISO
  // 3166-1, and UK and EU are reserved there without being assigned to a country; GB is the
  // assigned code.
  const std::pair<const char*, bool> codes[] = {{"DE", true},  {"GB", true},  {"AX", true},  {"XX", false},
                                                {"ZZ", false}, {"QQ", false}, {"UK", false}, {"EU", false}};
  for (const auto& [code, assigned] : codes) {
    // A new device for each code means the sign-in has to create an account, so no account left
    // from before can hide the outcome.
    std::string device = std::string("country-") + code + "-" + random_hex(4);
    Response r = c().post("/v1/login/android", {{"title_id", "GOLFTEST"},
                                                {"device_id", device},
                                                {"create_account", true},
                                                {"country_code", code},
                                                {"continent_code", "EU"}});
    if (!assigned) {
      expect_error(r, 400, "invalid_request", code);
      // The same device signs in again without create_account. A 404 proves that the country was
      // checked before anything was created.
      expect_error(c().post("/v1/login/android", {{"title_id", "GOLFTEST"}, {"device_id", device}}), 404,
                   "user_not_found", std::string(code) + ": no account was made");
      continue;
    }
    ASSERT_EQ(r.status, 200) << code << r.body.dump();
    Player p{r.body["player_id"], r.body["session_ticket"]};
    EXPECT_EQ(info(p)["profile"]["locations"][0]["country_code"], code);
  }
}

TEST_P(ContractTest, DisplayNamesMayNotBePaddedWithInvisibleOrWideBlanks) {
  Player p = player("padding");
  // Sets a valid name for the refused attempts to leave alone.
  ASSERT_EQ(c().post("/v1/player/display-name", {{"display_name", "Kept"}}, p.ticket).status, 200);
  // U+00A0, U+3000, U+200B, U+2028, U+FEFF, U+2060, U+180E, U+3164
  const char* blanks[] = {"\u00a0", "\u3000", "\u200b", "\u2028", "\ufeff", "\u2060", "\u180e", "\u3164"};
  for (const char* blank : blanks) {
    // Each blank is tried at the front and at the end, which makes 16 refusals for the eight
    // characters.
    for (const std::string& name : {std::string(blank) + "Name", "Name" + std::string(blank)}) {
      expect_error(c().post("/v1/player/display-name", {{"display_name", name}}, p.ticket), 400, "invalid_request",
                   "padded with U+" + json(name).dump());
    }
  }
  // Must be checked before the loop below, whose accepted names replace this one.
  EXPECT_EQ(info(p)["profile"]["display_name"], "Kept");
  for (const std::string& name : {std::string("Mid\u00a0Name"), std::string("Love \u2764\ufe0f")}) {
    EXPECT_EQ(c().post("/v1/player/display-name", {{"display_name", name}}, p.ticket).status, 200)
        << "inside a name, or an emoji's variation selector at its end, is fine: " << name;
  }
}

TEST_P(ContractTest, AMissingStatisticIsAnInvalidRequest) {
  Player p = player("boards");
  // Leaving the parameter out is invalid_request. Once it is present, even with an empty value, a
  // name that matches no board is unknown_statistic instead.
  for (const char* path : {"/v1/leaderboard", "/v1/leaderboard?max=5", "/v1/leaderboard/around"}) {
    expect_error(c().get(path, p.ticket), 400, "invalid_request", path);
  }
  expect_error(c().get("/v1/leaderboard?statistic=Level9", p.ticket), 400, "unknown_statistic", "unknown name");
  expect_error(c().get("/v1/leaderboard?statistic=", p.ticket), 400, "unknown_statistic", "empty name");
}

TEST_P(ContractTest, DeepPagesGoByKeysetAndStartIsCapped) {
  std::vector<Player> players;
  // The two equal scores are the point: a first page of two ends on one of the 40s, so the value
  // alone cannot say where the next page begins, and the player id has to break the tie.
  for (std::int64_t v : {50, 40, 40, 30, 20}) {
    players.push_back(player("page"));
    c().post("/v1/statistics", {{"statistics", {{{"name", "Level50"}, {"value", v}}}}}, players.back().ticket);
  }
  const std::string& t = players[0].ticket;
  json top = c().get("/v1/leaderboard?statistic=Level50&max=2", t).body["entries"];
  ASSERT_EQ(top.size(), 2u);
  // The last row of a page supplies both halves of the cursor for the next one.
  json last = top[1];
  Response next = c().get("/v1/leaderboard?statistic=Level50&max=2&after_value=" + last["value"].dump() +
                              "&after_player=" + last["player_id"].get<std::string>(),
                          t);
  ASSERT_EQ(next.status, 200) << next.body.dump();
  // Skipping two rows by offset leaves the other 40 and the 30. The keyset request must return the
  // same rows with the same positions, although it was never told how many rows came before.
  json expected = c().get("/v1/leaderboard?statistic=Level50&start=2&max=2", t).body["entries"];
  EXPECT_EQ(next.body["entries"], expected) << "the keyset page is the offset page, positions included";

  // The cap itself is still allowed, even though the board has far fewer rows; 10001 below is the
  // first refused start.
  EXPECT_EQ(c().get("/v1/leaderboard?statistic=Level50&start=10000", t).status, 200);
  // A cursor needs both its value and its player, the value must be a number, and it excludes
  // start, even a start of 0.
  for (const char* bad : {"start=10001", "after_value=40", "after_player=AB", "after_value=40&after_player=AB&start=0",
                          "after_value=forty&after_player=AB"}) {
    expect_error(c().get(std::string("/v1/leaderboard?statistic=Level50&") + bad, t), 400, "invalid_request", bad);
  }
}

TEST_P(ContractTest, AnAppleTokenWithNonTextClaimsIsUnauthorized) {
  // A well-formed header and claims with an expiry still ahead. Each case below replaces one
  // field, so that field's type is what the answer turns on.
  json header = {{"alg", "RS256"}, {"kid", "test"}};
  json claims = {
      {"iss", "https://appleid.apple.com"}, {"aud", "com.ardo.golf"}, {"sub", "001.x.1"}, {"exp", now() + 600}};
  const std::pair<const char*, json> odd[] = {{"alg", 256}, {"alg", nullptr}, {"kid", json::array()},
                                              {"iss", 1},   {"sub", 42},      {"sub", {{"id", "x"}}}};
  for (const auto& [field, value] : odd) {
    // Fresh copies keep one case's odd value out of the next. The fields alg and kid belong in the
    // token's header, the others in its claims.
    json h = header, c2 = claims;
    (std::string(field) == "alg" || std::string(field) == "kid" ? h : c2)[field] = value;
    Response r = c().post("/v1/login/apple", {{"title_id", "GOLFTEST"},
                                              {"identity_token", apple_token(h, c2, Keys::shared().apple)},
                                              {"create_account", true}});
    // A claim of the wrong type counts as a bad token, so it gives 401 and not a 400 for the
    // request or a server error.
    expect_error(r, 401, "invalid_identity_token", std::string(field) + " = " + value.dump());
  }
}

}  // namespace
}  // namespace golf::backend::test
