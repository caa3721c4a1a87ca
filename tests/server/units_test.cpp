// The service's pure parts: statistic periods, input checks, encodings, configuration, token and receipt checks.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>

#include "apple.hpp"
#include "harness.hpp"
#include "receipts.hpp"
#include "validate.hpp"

namespace golf::backend::test {
namespace {

// tm counts years from 1900 and months from 0, hence the two subtractions. timegm reads the fields
// as UTC; mktime would apply the machine's time zone and move the midnights the period cases rely
// on.
std::int64_t utc(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  return static_cast<std::int64_t>(timegm(&tm));
}

// The epoch fell on a Thursday, so dividing seconds by seven days would turn weeks over on
// Thursdays. The 1970 rows catch that: the first week must end after Sunday 4 January, only four
// days in.
TEST(StatisticPeriod, DailyAndWeeklyPeriodsTurnOverAtUtcMidnightAndMonday) {
  struct Case {
    Reset reset;
    std::int64_t a, b;
    bool same;
  };
  const Case cases[] = {
      {Reset::daily, utc(2026, 12, 23, 0, 0, 0), utc(2026, 12, 23, 23, 59, 59), true},
      {Reset::daily, utc(2026, 12, 23, 23, 59, 59), utc(2026, 12, 24, 0, 0, 0), false},
      {Reset::weekly, utc(2026, 12, 21, 0, 0, 0), utc(2026, 12, 27, 23, 59, 59), true},  // Monday .. Sunday
      {Reset::weekly, utc(2026, 12, 20, 23, 59, 59), utc(2026, 12, 21, 0, 0, 0), false},
      {Reset::weekly, utc(1970, 1, 1, 0, 0, 0), utc(1970, 1, 4, 23, 59, 59), true},  // Thursday .. Sunday
      {Reset::weekly, utc(1970, 1, 4, 23, 59, 59), utc(1970, 1, 5, 0, 0, 0), false},
      {Reset::never, utc(2001, 1, 1, 0, 0, 0), utc(2030, 6, 1, 0, 0, 0), true},
  };
  for (const Case& c : cases) {
    std::int64_t pa = statistic_period(c.reset, c.a), pb = statistic_period(c.reset, c.b);
    EXPECT_EQ(pa == pb, c.same) << c.a << " vs " << c.b;
    if (!c.same) {
      // Holds because each differing pair is one second apart across a single boundary; a new row
      // that skips a whole day or week would fail here.
      EXPECT_EQ(pb, pa + 1) << "consecutive periods are numbered one apart";
    }
  }
}

TEST(InputChecks, JsonDepthCountsOnlyBracketsOutsideStrings) {
  // In the second text the outer object, the array, the inner object and the empty array nest to
  // 4. In the fourth the escaped quote does not end the string, so the two brackets after it still
  // don't count.
  const std::pair<const char*, int> cases[] = {
      {"{}", 1}, {"{\"a\":[1,{\"b\":[]}]}", 4}, {"{\"a\":\"[[[[{{{{\"}", 1}, {"{\"a\":\"\\\"[[\"}", 1}, {"3", 0}};
  for (auto [text, depth] : cases) EXPECT_EQ(json_depth(text), depth) << text;
}

TEST(InputChecks, CleanTextRejectsControlCharactersAndBrokenUtf8) {
  // The NUL case passes its length because a plain literal would stop at the zero byte and test
  // only "nul". The SQL text is accepted: this check looks at characters, not at what a query
  // might make of them.
  const std::pair<std::string, bool> cases[] = {
      {"Guest 123", true},
      {"Zoë 🏌", true},
      {"tab\there", false},
      {std::string("nul\0x", 5), false},
      {"\x7f", false},
      {"\xc2\x85", false},
      {"\xff\xfe", false},
      {"\xc0\xaf", false},
      {"\xed\xa0\x80", false},
      {"\xe2\x82", false},
      {"Robert'); DROP TABLE players;--", true},
  };
  for (const auto& [text, clean] : cases) EXPECT_EQ(clean_text(text), clean) << text;
}

TEST(InputChecks, LengthsCountCodePointsAndEdgesRejectInvisibleBlanks) {
  // Bytes and code points differ here: "€€" takes six bytes and "🏌x" five, yet both count as 2.
  const std::pair<std::string, std::size_t> lengths[] = {{"", 0}, {"abc", 3}, {"Zoë", 3}, {"€€", 2}, {"🏌x", 2}};
  for (const auto& [text, n] : lengths) EXPECT_EQ(utf8_length(text), n) << text;
  // True means a blank was found at either end. A no-break space inside a word passes, while a
  // text that is nothing but one fails. The heart ends in the invisible variation selector U+FE0F,
  // which must not count as a blank, or names ending in such an emoji would be refused.
  const std::pair<std::string, bool> edges[] = {
      {"Name", false},         {" Name", true},
      {"Name ", true},         {"\u00a0Name", true},
      {"Name\u3000", true},    {"\u200bName", true},
      {"Name\u2028", true},    {"\ufeffName", true},
      {"Mid\u00a0dle", false}, {"Love \u2764\ufe0f", false},
      {"\u2764", false},       {"\u00a0", true},
  };
  for (const auto& [escaped, blank] : edges) {
    std::string text = json::parse("\"" + escaped + "\"").get<std::string>();
    EXPECT_EQ(blank_at_edge(text), blank) << escaped;
  }
}

TEST(InputChecks, ParseBodyAcceptsOnlyShallowObjects) {
  // The limit of 2 includes the outer object, so one nested object fits and a second is too deep.
  // Of the other refused texts, the array and the string are valid JSON of the wrong type, and the
  // last two are not complete JSON.
  EXPECT_NO_THROW(parse_body("{\"a\":{\"b\":1}}", 2));
  for (const char* bad : {"{\"a\":{\"b\":{}}}", "[1]", "\"x\"", "{\"a\":", ""}) {
    EXPECT_THROW(parse_body(bad, 2), ApiError) << bad;
  }
}

TEST(Encoding, Base64RoundTripsAndRejectsMalformedText) {
  // Lengths 0 to 3 cover each way a final group can end: "a" needs two padding signs, "ab" one and
  // "abc" none.
  for (std::string data : {"", "a", "ab", "abc", "\xff\xfe\x00\x01 binary"}) {
    EXPECT_EQ(base64_decode(base64_encode(data)), data);
    EXPECT_EQ(base64url_decode(base64url_encode(data)), data);
  }
  // In order: a length that is no multiple of four, padding before data, a lone character that
  // holds only six bits, signs outside the alphabet, and data after the padding.
  for (const char* bad : {"abc", "ab=c", "a===", "@@@@", "YQ==YQ=="}) EXPECT_FALSE(base64_decode(bad)) << bad;
  EXPECT_FALSE(base64url_decode("a+b/")) << "URL-safe text has no + or /";
}

TEST(TitleConfigFile, DevelopmentTitleDefinesTheGamesCurrenciesAndResets) {
  TempDir dir;
  TitleConfig t = load_title_config(write_title(dir.path()).string());
  for (const char* code : {"ST", "GB", "GC", "GM"}) EXPECT_NE(t.currency(code), nullptr) << code;
  EXPECT_EQ(t.currency("ST")->initial, 1000);
  const std::pair<const char*, Reset> resets[] = {{"Level1", Reset::weekly},
                                                  {"Level8", Reset::weekly},
                                                  {"Level50", Reset::never},
                                                  {"Level100", Reset::daily},
                                                  {"Level107", Reset::daily}};
  for (auto [name, reset] : resets) {
    ASSERT_NE(t.statistic(name), nullptr) << name;
    EXPECT_EQ(t.statistic(name)->reset, reset) << name;
  }
  EXPECT_EQ(t.statistic("Level9"), nullptr);
}

TEST(TitleConfigFile, BrokenFilesAreRefusedWithTheReason) {
  // Each patch spoils one setting, and the text beside it need only occur somewhere in the error.
  // nlohmann::json turns a braced list of pairs that start with a string into an object and other
  // lists into arrays, which is why the currency and statistic lists carry an extra pair of
  // braces.
  const std::pair<json, const char*> cases[] = {
      {{{"title_id", ""}}, "title_id is empty"},
      {{{"currencies", {{{"code", "ST"}}, {{"code", "ST"}}}}}, "listed twice"},
      {{{"currencies", {{{"code", "STX"}}}}}, "two characters"},
      {{{"statistics", {{{"name", "Level1"}, {"reset", "monthly"}}}}}, "never, daily or weekly"},
      {{{"receipts", {{"google_play", {{"package_name", "x"}, {"public_key", "missing.pem"}}}}}}, "missing.pem"},
      {{{"limits", {{"max_balance", -1}}}}, "max_balance"},
      {{{"ticket_ttl_seconds", "long"}}, "wrong type"},
      {{{"country_codes", "no-such-list.json"}}, "no-such-list.json"},
  };
  for (const auto& [patch, reason] : cases) {
    TempDir dir;
    try {
      load_title_config(write_title(dir.path(), patch).string());
      ADD_FAILURE() << "accepted " << patch.dump();
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
  }
}

// Holds a verifier setup that knows one key, under the id "k1", plus a header and claims that
// match it. The claims read issuer and audience from that setup, so both sides agree until a test
// changes a field. The token lives for 600 seconds, so the clock moving on between signing and
// checking does no harm.
class AppleToken : public testing::Test {
 protected:
  AppleToken() {
    apple.issuer = "https://appleid.apple.com";
    apple.audience = "com.ardo.golf";
    apple.keys["k1"] = Keys::shared().apple;
  }
  json header() const { return {{"alg", "RS256"}, {"kid", "k1"}}; }
  json claims() const {
    return {
        {"iss", apple.issuer}, {"aud", apple.audience}, {"sub", "001.abc.42"}, {"iat", now()}, {"exp", now() + 600}};
  }
  AppleSignIn apple;
};

TEST_F(AppleToken, AValidTokenYieldsItsSubject) {
  EXPECT_EQ(verify_apple_token(apple, apple_token(header(), claims(), Keys::shared().apple), now()), "001.abc.42");
  json list_audience = claims();
  // A JWT may name its audience as one string or as a list; it is enough that ours is among the
  // entries.
  list_audience["aud"] = {"other", apple.audience};
  EXPECT_EQ(verify_apple_token(apple, apple_token(header(), list_audience, Keys::shared().apple), now()), "001.abc.42");
}

TEST_F(AppleToken, ForgedOrStaleTokensAreRejected) {
  const Key& good = Keys::shared().apple;
  const Key& other = Keys::shared().store;
  // Takes the JSON by value, so each case changes its own copy and the others still start from
  // valid fields.
  auto with = [](json j, const char* k, json v) {
    j[k] = v;
    return j;
  };
  std::string valid = apple_token(header(), claims(), good);
  // Cuts the last dot and the signature off. Used with a dot added back it has three parts and an
  // empty signature; used as it is it has two parts and fails as a malformed token.
  std::string unsigned_part = valid.substr(0, valid.rfind('.'));
  // Apart from the first row, the signed tokens use the right key, so the expected reason must
  // come from the changed field. An expiry one second ago already fails, so there is no grace
  // period. The last four rows give a field the wrong JSON type, which must end in the same 401
  // and not in a JSON library exception.
  const std::pair<std::string, const char*> cases[] = {
      {apple_token(header(), claims(), other), "signature does not verify"},
      {apple_token(with(header(), "alg", "none"), claims(), good), "RS256"},
      {apple_token(with(header(), "alg", "HS256"), claims(), good), "RS256"},
      {apple_token(with(header(), "kid", "k2"), claims(), good), "unknown key"},
      {apple_token(header(), with(claims(), "iss", "https://evil.example"), good), "issuer"},
      {apple_token(header(), with(claims(), "aud", "com.other.app"), good), "audience"},
      {apple_token(header(), with(claims(), "exp", now() - 1), good), "expired"},
      {apple_token(header(), with(claims(), "iat", now() + 3600), good), "future"},
      {apple_token(header(), with(claims(), "sub", ""), good), "subject"},
      {unsigned_part + ".", "signature does not verify"},
      {unsigned_part, "not a JWT"},
      {"a.b.c.d", "not a JWT"},
      {"!!.??.**", "base64url"},
      {apple_token(with(header(), "alg", 256), claims(), good), "RS256"},
      {apple_token(with(header(), "kid", json::array()), claims(), good), "unknown key"},
      {apple_token(header(), with(claims(), "iss", 1), good), "issuer"},
      {apple_token(header(), with(claims(), "sub", 42), good), "subject"},
  };
  for (const auto& [token, reason] : cases) {
    try {
      verify_apple_token(apple, token, now());
      ADD_FAILURE() << "accepted a token that should fail with: " << reason;
    } catch (const ApiError& e) {
      EXPECT_EQ(e.status(), 401);
      EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
  }
}

TEST(StoreReceipt, GooglePlayPurchaseIsCheckedForSignatureAppAndProduct) {
  StoreKeys keys{"com.ardo.golf", Keys::shared().store};
  std::set<std::string> products = {"com.ardo.cash1"};
  json purchase = {{"orderId", "GPA.1"},
                   {"packageName", "com.ardo.golf"},
                   {"productId", "com.ardo.cash1"},
                   {"purchaseTime", 1700000000000},
                   {"purchaseState", 0},
                   {"purchaseToken", "tok-1"}};
  // The signer can differ from the key in keys, which is what the check verifies against. The
  // signature travels as Base64 in the receipt and is decoded to raw bytes before the call.
  auto check = [&](const json& p, const Key& signer) {
    json r = google_play_receipt(p, signer);
    return check_receipt(kGooglePlay, keys, products, r["receipt_json"],
                         *base64_decode(r["signature"].get<std::string>()));
  };
  Redemption ok = check(purchase, Keys::shared().store);
  EXPECT_EQ(ok.token, "tok-1");
  EXPECT_EQ(ok.product_id, "com.ardo.cash1");
  EXPECT_EQ(ok.store, "google_play");

  auto with = [&](const char* k, json v) {
    json p = purchase;
    p[k] = v;
    return p;
  };
  json no_token = purchase;
  no_token.erase("purchaseToken");
  // These purchases are signed with the store's own key, so the refusal comes from the field and
  // not from the signature. A token of the wrong type is reported just like a missing one.
  const std::pair<json, const char*> cases[] = {
      {with("packageName", "com.other"), "another app"}, {with("productId", "com.ardo.cash9"), "unknown product"},
      {with("purchaseState", 2), "not completed"},       {no_token, "lacks purchaseToken"},
      {with("purchaseToken", 7), "lacks purchaseToken"},
  };
  for (const auto& [p, reason] : cases) {
    try {
      check(p, Keys::shared().store);
      ADD_FAILURE() << "accepted " << p.dump();
    } catch (const ApiError& e) {
      EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(check(purchase, Keys::shared().apple), ApiError) << "signed by another key";
  // SHA1withRSA is Google Play's scheme: the same key over SHA256 is not a Google Play signature.
  std::string text = purchase.dump();
  EXPECT_THROW(check_receipt(kGooglePlay, keys, products, text, rsa_sign(Keys::shared().store, Digest::sha256, text)),
               ApiError);
}

}  // namespace
}  // namespace golf::backend::test
