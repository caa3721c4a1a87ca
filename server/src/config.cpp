/*
 * Turns the title's JSON file into a checked TitleConfig and computes the reset period a moment
 * falls in. load_title_config parses the file, then reads fields through get and optional_field,
 * which turn a missing key or a wrong type into a runtime_error naming the place. The first bad
 * value ends the load, so no half-filled config is returned. Key files and the country list are
 * opened during the load as well. The two lookups on TitleConfig serve the loader too, to spot
 * duplicates before an entry is added.
 */
#include "config.hpp"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace golf::backend {

using nlohmann::json;

// The pointer refers to an element of the vector, so it is valid only while the config lives and
// currencies is not changed. An unknown code gives nullptr.
const Currency* TitleConfig::currency(const std::string& code) const {
  for (const auto& c : currencies) {
    if (c.code == code) return &c;
  }
  return nullptr;
}

// Exact, case-sensitive match with the same pointer lifetime as currency().
const Statistic* TitleConfig::statistic(const std::string& name) const {
  for (const auto& s : statistics) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

std::int64_t statistic_period(Reset reset, std::int64_t now) {
  // C++ division rounds toward zero, so negative times need the correction: -1 / 86400 is 0, and
  // subtracting 1 gives day -1.
  auto floor_div = [](std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
  std::int64_t day = floor_div(now, 86400);
  switch (reset) {
    case Reset::never:
      return 0;
    case Reset::daily:
      return day;
    case Reset::weekly:
      // Adding 3 moves the week boundary to Monday: Sunday, day 3, gives 6 / 7 = 0 and Monday, day
      // 4, gives 7 / 7 = 1.
      return floor_div(day + 3, 7);  // 1970-01-01 was a Thursday
  }
  return 0;
}

// Keys absent from the JSON keep the defaults of Limits. A new limit must be added to this list as
// well, or the file cannot set it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Limits, max_body_bytes, max_json_depth, max_key_length,
                                                max_value_length, max_user_data_keys, max_user_data_updates,
                                                max_statistic_updates, max_currency_amount, max_balance,
                                                max_statistic_increment, max_statistic_value, max_leaderboard_entries,
                                                max_tickets_per_player, leaderboard_cache_ms, ticket_cache_ms)

namespace {

// Being noreturn lets get and parse_reset end in a call to it without returning a value.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error("title config: " + what); }

template <class T>
T get(const json& j, const char* key, const std::string& where) {
  // contains is false for anything but an object, so a string or array found here is reported as
  // lacking the key.
  if (!j.contains(key)) fail(where + " lacks \"" + key + "\"");
  try {
    return j.at(key).get<T>();
  } catch (const json::exception&) {
    fail(where + ": \"" + key + "\" has the wrong type");
  }
}

// Leaves out untouched when the key is absent, so callers store the default in it first. A key
// that is present must still have the right type.
template <class T>
void optional_field(const json& j, const char* key, T& out, const std::string& where) {
  if (j.contains(key)) out = get<T>(j, key, where);
}

// The stores name their identifier differently in the JSON; package_key selects the name, and both
// end up in package_name.
StoreKeys store_keys(const json& j, const std::filesystem::path& dir, const char* name, const char* package_key) {
  std::string where = std::string("receipts.") + name;
  StoreKeys s;
  s.package_name = get<std::string>(j, package_key, where);
  s.key = load_public_key((dir / get<std::string>(j, "public_key", where)).string());
  return s;
}

// The alpha-2 codes of iso-codes' ISO 3166-1 list: {"3166-1": [{"alpha_2": "AW", ...}, ...]}.
std::set<std::string> load_country_codes(const std::string& path) {
  std::ifstream in(path);
  if (!in) fail("cannot read the ISO 3166-1 country list " + path + " (country_codes)");
  std::set<std::string> codes;
  // One handler covers broken syntax and a wrong shape, since at() and get() throw json exceptions
  // too.
  try {
    json list = json::parse(in);
    for (const json& c : list.at("3166-1")) codes.insert(c.at("alpha_2").get<std::string>());
  } catch (const json::exception& e) {
    fail(path + " is not an ISO 3166-1 list: " + e.what());
  }
  // An empty array parses without an exception, so it needs its own check.
  if (codes.empty()) fail(path + " lists no countries");
  return codes;
}

Reset parse_reset(const std::string& s, const std::string& stat) {
  if (s == "never") return Reset::never;
  if (s == "daily") return Reset::daily;
  if (s == "weekly") return Reset::weekly;
  fail("statistic " + stat + ": reset must be never, daily or weekly");
}

}  // namespace

TitleConfig load_title_config(const std::string& path) {
  std::ifstream in(path);
  if (!in) fail("cannot read " + path);
  json j;
  try {
    j = json::parse(in);
  } catch (const json::exception& e) {
    fail(path + " is not valid JSON: " + e.what());
  }
  // For a bare file name this is empty, and relative paths then start at the working directory.
  std::filesystem::path dir = std::filesystem::path(path).parent_path();
  TitleConfig c;
  c.title_id = get<std::string>(j, "title_id", "top level");
  if (c.title_id.empty()) fail("title_id is empty");
  optional_field(j, "ticket_ttl_seconds", c.ticket_ttl_seconds, "top level");
  if (c.ticket_ttl_seconds <= 0) fail("ticket_ttl_seconds must be positive");

  for (const json& cur : get<json>(j, "currencies", "top level")) {
    Currency x{get<std::string>(cur, "code", "currency"), 0};
    optional_field(cur, "initial", x.initial, "currency " + x.code);
    if (x.code.size() != 2) fail("currency code " + x.code + " must have two characters");
    // Checked before push_back, otherwise the entry would find itself.
    if (c.currency(x.code)) fail("currency " + x.code + " listed twice");
    c.currencies.push_back(x);
  }
  for (const json& st : get<json>(j, "statistics", "top level")) {
    Statistic x{get<std::string>(st, "name", "statistic"), Reset::never};
    x.reset = parse_reset(get<std::string>(st, "reset", "statistic " + x.name), x.name);
    // size() counts bytes, so a name with non-ASCII characters reaches 64 sooner.
    if (x.name.empty() || x.name.size() > 64) fail("statistic name must have 1 to 64 characters");
    if (c.statistic(x.name)) fail("statistic " + x.name + " listed twice");
    c.statistics.push_back(x);
  }

  if (j.contains("apple_sign_in")) {
    const json& a = j["apple_sign_in"];
    AppleSignIn apple;
    apple.issuer = get<std::string>(a, "issuer", "apple_sign_in");
    apple.audience = get<std::string>(a, "audience", "apple_sign_in");
    for (const json& k : get<json>(a, "keys", "apple_sign_in")) {
      apple.keys[get<std::string>(k, "kid", "apple_sign_in key")] =
          load_public_key((dir / get<std::string>(k, "public_key", "apple_sign_in key")).string());
    }
    if (apple.keys.empty()) fail("apple_sign_in has no keys");
    c.apple = std::move(apple);
  }

  if (j.contains("receipts")) {
    const json& r = j["receipts"];
    if (r.contains("google_play")) c.google_play = store_keys(r["google_play"], dir, "google_play", "package_name");
    if (r.contains("app_store")) c.app_store = store_keys(r["app_store"], dir, "app_store", "bundle_id");
    // Each store is optional, but products is required once receipts is present.
    for (const json& p : get<json>(r, "products", "receipts")) c.products.insert(p.get<std::string>());
  }

  std::string countries = "/usr/share/iso-codes/json/iso_3166-1.json";  // Debian's iso-codes
  optional_field(j, "country_codes", countries, "top level");
  // Joining with an absolute path discards dir, so the default works from any folder, while a
  // relative country_codes starts at the config's folder.
  c.countries = load_country_codes((dir / countries).string());

  if (j.contains("limits")) {
    const json& l = j["limits"];
    Limits& m = c.limits;
    try {
      m = l.get<Limits>();
    } catch (const json::exception&) {
      fail("limits: a value has the wrong type");
    }
    if (m.max_tickets_per_player == 0) fail("limits.max_tickets_per_player must be positive");
    // 2^62 is half the int64 range, so a value at this limit plus an amount below 2^62 still fits.
    if (m.max_balance <= 0 || m.max_balance > (std::int64_t{1} << 62)) fail("limits.max_balance out of range");
    if (m.max_statistic_value <= 0 || m.max_statistic_value > (std::int64_t{1} << 62))
      fail("limits.max_statistic_value out of range");
  }
  return c;
}

}  // namespace golf::backend
