/*
 * Registers the backend's HTTP endpoints and turns requests into checked store calls. Routes::add
 * wraps a handler so that parsing the body, resolving the ticket to a player and writing the reply
 * or error as JSON happen in one place; the handler itself validates fields, calls the store and
 * returns a value. A thread-local trace carries the route and player from the pre-routing hook
 * through the wrapper to the logger, so one request must stay on one thread. Handlers keep
 * references to the ApiContext, which must outlive them.
 */
#include "api.hpp"

#include <charconv>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "apple.hpp"
#include "board_json.hpp"
#include "http_server.hpp"
#include "log.hpp"
#include "receipts.hpp"
#include "validate.hpp"

namespace golf::backend {
namespace {

using nlohmann::json;

// Also caps the player_id and after_player query parameters, not just device ids.
constexpr std::size_t kMaxDeviceId = 128;
constexpr std::size_t kMaxIdentityToken = 8192;
constexpr std::size_t kMaxAvatarUrl = 256;
constexpr std::size_t kMaxReceipt = 16384;
// OFFSET walks the board from its top, so `start` stays near it; deeper pages go by after_value + after_player.
constexpr std::int64_t kMaxLeaderboardStart = 10'000;
constexpr std::int64_t kMaxPurchasePrice = 1'000'000'000;

// What the request log and the metrics learn about the request being served on this thread.
struct RequestTrace {
  std::chrono::steady_clock::time_point start;
  // Kept when no handler runs, so unknown paths share one metrics label instead of adding one
  // each.
  std::string route = "unmatched";
  std::string player;
};
// Reset by the pre-routing hook, filled in while the request is handled, then read and cleared by
// the logger.
thread_local RequestTrace trace;

struct Call {
  // A reference to the server's request, so a Call must not be kept after its handler returns.
  const HttpRequest& req;
  json body;
  std::string player;  // set when the route needs a session ticket
};

// What a route answers: a value to serialise, or a body serialised already (leaderboard pages).
struct Reply {
  Reply(json v) : value(std::move(v)) {}  // implicit: most routes just return their json
  explicit Reply(std::string body) : text(std::move(body)) {}
  json value;
  std::optional<std::string> text;
};

using Handler = std::function<Reply(Call&)>;

json error_body(const std::string& code, const std::string& message) {
  return json{{"error", code}, {"message", message}};
}

void send(HttpResponse& res, int status, const json& body) {
  // By default dump throws on invalid UTF-8. The replace mode substitutes the bad bytes instead,
  // so one damaged string cannot turn a reply, or an error reply, into an exception.
  res.status = status;
  res.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

void send(HttpResponse& res, Reply reply) {
  if (!reply.text) return send(res, 200, reply.value);
  res.status = 200;
  res.set_content(std::move(*reply.text), "application/json");
}

// Gives an empty string for each kind of malformed header, which authenticate answers with 401.
// The prefix is 7 characters, so a header longer than 135 is refused before it is copied further.
std::string bearer_ticket(const HttpRequest& req) {
  std::string h = req.header("Authorization");
  const std::string prefix = "Bearer ";
  if (!h.starts_with(prefix) || h.size() > prefix.size() + 128) return {};
  // Tickets are lower-case hex: anything else (a NUL, a blank, a second token) is no ticket at all.
  std::string ticket = h.substr(prefix.size());
  if (!std::all_of(ticket.begin(), ticket.end(),
                   [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
    return {};
  return ticket;
}

// An absent parameter gives nullopt, which callers use to pick a default, while a present but
// unacceptable one throws. The length limit counts bytes.
std::optional<std::string> query_text(const HttpRequest& req, const char* name, std::size_t max_length) {
  auto param = req.param(name);
  if (!param) return std::nullopt;
  std::string v = std::move(*param);
  if (v.size() > max_length || !clean_text(v)) throw bad_request(std::string(name) + " is too long or not clean text");
  return v;
}

std::int64_t query_int(const HttpRequest& req, const char* name, std::int64_t min, std::int64_t max,
                       std::int64_t fallback) {
  // 20 characters hold the longest 64-bit value, -9223372036854775808.
  auto text = query_text(req, name, 20);
  if (!text) return fallback;
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
  // The whole text must be used: "12x" parses as 12 but stops at the x and is refused, as are an
  // empty text, a leading plus and a number that overflows. The fallback is returned earlier,
  // without a range check.
  if (ec != std::errc() || end != text->data() + text->size() || v < min || v > max)
    throw bad_request(std::string(name) + " must be an integer from " + std::to_string(min) + " to " +
                      std::to_string(max));
  return v;
}

json profile_json(const Profile& p) {
  return json{{"player_id", p.player_id},
              {"display_name", text_or_null(p.display_name)},
              {"avatar_url", text_or_null(p.avatar_url)},
              {"locations", locations_json(p)},
              {"created_at", p.created_at}};
}

std::optional<Location> location_fields(const json& body, const TitleConfig& title) {
  std::string country = text_field(body, "country_code", 2, false);
  std::string continent = text_field(body, "continent_code", 2, false);
  // Both empty means the sign-in carries no location. A country sent alone goes on to fail the
  // continent test, so a Location is never half filled.
  if (country.empty() && continent.empty()) return std::nullopt;
  static const std::set<std::string> continents = {"AF", "AN", "AS", "EU", "NA", "OC", "SA"};
  if (!title.countries.count(country)) throw bad_request("country_code must be an assigned ISO 3166-1 alpha-2 code");
  if (!continents.count(continent)) throw bad_request("continent_code must be one of AF AN AS EU NA OC SA");
  return Location{country, continent};
}

std::string device_id_field(const json& body, const char* name) {
  std::string id = text_field(body, name, kMaxDeviceId);
  if (!plain_key(id)) throw bad_request(std::string(name) + " may hold only letters, digits, '.', '_' and '-'");
  return id;
}

const Statistic& statistic_named(const TitleConfig& title, const std::string& name) {
  const Statistic* s = title.statistic(name);
  // The echoed name is cut to 64 bytes, which bounds the error message.
  if (!s) throw ApiError(400, "unknown_statistic", "unknown statistic " + name.substr(0, 64));
  return *s;
}

class Routes {
 public:
  Routes(HttpServer& server, ApiContext& ctx) : server_(server), ctx_(ctx) {}

  // Registers a handler inside the shared wrapper. Handlers report a refusal by throwing ApiError
  // and need no error replies of their own; call.player is filled only when needs_ticket is true.
  void add(const char* method, const std::string& path, bool needs_ticket, Handler handler) {
    // Routes is gone once installed: the handler keeps only the context.
    auto wrapped = [&ctx = ctx_, path, needs_ticket, handler = std::move(handler)](const HttpRequest& req,
                                                                                   HttpResponse& res) {
      // Set before anything can throw, so failures are logged under their route. It is the
      // registered path, not the requested URL.
      trace.route = path;
      try {
        Call call{req, json::object(), {}};
        // Runs before the ticket check, so an unreadable body is reported even when the ticket is
        // missing too. For other methods the body stays an empty object.
        if (req.method == "POST") call.body = parse_body(req.body, ctx.title.limits.max_json_depth);
        if (needs_ticket) call.player = authenticate(ctx, req);
        send(res, handler(call));
      } catch (const ApiError& e) {
        send(res, e.status(), error_body(e.code(), e.what()));
      } catch (const json::exception& e) {
        // json::exception derives from std::exception, so its handler must stand before the
        // general one, or a field of the wrong type would answer 500 instead of 400.
        send(res, 400, error_body("invalid_request", "a field has the wrong type"));
      } catch (const std::exception& e) {
        // The reason goes to the log alone; the client gets a fixed text.
        log_event("error", "request failed", {{"route", path}, {"reason", e.what()}});
        send(res, 500, error_body("internal_error", "internal error"));
      }
    };
    server_.route(method, path, wrapped);
  }

 private:
  static std::string authenticate(ApiContext& ctx, const HttpRequest& req) {
    std::string ticket = bearer_ticket(req);
    if (ticket.empty()) throw ApiError(401, "unauthorized", "a session ticket is required");
    // Only the hash is stored: a leaked database does not hand out live sessions.
    auto player = ctx.store.player_for_ticket(sha256_hex(ticket), ctx.clock());
    if (!player) throw ApiError(401, "unauthorized", "the session ticket is invalid or expired");
    // Recorded at once, so a request that fails later in its handler is still logged with its
    // player.
    trace.player = *player;
    return *player;
  }

  HttpServer& server_;
  ApiContext& ctx_;
};

// The sign-in kinds: each reads its own identity fields from the body.
struct SignInKind {
  const char* path;
  std::function<Identity(const json&, const TitleConfig&, std::int64_t now)> identity;
};

// An entry added here gets its route from the loop in install_api, which handles the title check,
// location and ticket for all kinds alike. An entry's function only builds the Identity, or throws
// to refuse before the store is called.
std::vector<SignInKind> sign_in_kinds() {
  return {
      {"/v1/login/android",
       [](const json& b, const TitleConfig&, std::int64_t) {
         return Identity{"android", device_id_field(b, "device_id"), "Android", ""};
       }},
      {"/v1/login/ios",
       [](const json& b, const TitleConfig&, std::int64_t) {
         return Identity{"ios", device_id_field(b, "device_id"), text_field(b, "os", 64, false),
                         text_field(b, "device_model", 64, false)};
       }},
      {"/v1/login/custom",
       [](const json& b, const TitleConfig&, std::int64_t) {
         return Identity{"custom", device_id_field(b, "custom_id"), "", ""};
       }},
      {"/v1/login/apple",
       [](const json& b, const TitleConfig& title, std::int64_t now) {
         // Also guards the dereference of title.apple below. The token is not read until the title
         // is known to support this sign-in.
         if (!title.apple) throw ApiError(503, "not_configured", "Apple sign-in is not configured for this title");
         std::string token = text_field(b, "identity_token", kMaxIdentityToken);
         return Identity{"apple", verify_apple_token(*title.apple, token, now), "", ""};
       }},
  };
}

}  // namespace

void install_api(HttpServer& server, ApiContext& ctx) {
  Routes routes(server, ctx);
  // Refers to the limits inside ctx, so handlers that capture it by reference stay valid after
  // this function returns.
  const Limits& limits = ctx.title.limits;

  for (const SignInKind& kind : sign_in_kinds()) {
    // The kind is copied into the handler because the list it comes from ends with the loop. No
    // ticket is required, as this is the route that issues one.
    routes.add("POST", kind.path, false, [&ctx, kind](Call& call) {
      if (text_field(call.body, "title_id", 64) != ctx.title.title_id)
        throw ApiError(400, "unknown_title", "title_id does not name this title");
      std::int64_t now = ctx.clock();
      Identity id = kind.identity(call.body, ctx.title, now);
      bool create = bool_field(call.body, "create_account", false);
      auto location = location_fields(call.body, ctx.title);
      std::string ticket = random_hex(32);
      // The store receives the hash and the caller the ticket itself, matching authenticate, which
      // hashes what it is sent before the lookup. When sign-in gives no result, the new ticket is
      // simply dropped.
      auto result = ctx.store.sign_in(id, create, location, sha256_hex(ticket), now);
      if (!result) throw ApiError(404, "user_not_found", "User not found");
      trace.player = result->player_id;
      // The expiry uses the same `now` that was passed to the store, so a second clock reading
      // cannot make them differ. With now at 1000 and a lifetime of 3600 seconds, it is 4600.
      return json{{"player_id", result->player_id},
                  {"session_ticket", ticket},
                  {"newly_created", result->newly_created},
                  {"ticket_expires_at", now + ctx.title.ticket_ttl_seconds}};
    });
  }

  routes.add("POST", "/v1/player/display-name", true, [&ctx](Call& call) {
    require_own_player(call.body, call.player);
    std::string name = text_field(call.body, "display_name", 100);
    // The rule counts characters, not bytes. 25 characters take at most 100 bytes in UTF-8, which
    // is the limit passed above.
    std::size_t length = utf8_length(name);
    if (length < 3 || length > 25) throw bad_request("display_name must have 3 to 25 characters");
    if (blank_at_edge(name)) throw bad_request("display_name must not start or end with a blank");
    // The player written to comes from the ticket, not from the body; the other writing routes do
    // the same. The reply returns the name as the store gives it back.
    auto stored = ctx.store.set_display_name(call.player, name);
    if (!stored) throw ApiError(404, "not_found", "Player not found");
    return json{{"display_name", *stored}};
  });

  routes.add("POST", "/v1/player/avatar-url", true, [&ctx](Call& call) {
    require_own_player(call.body, call.player);
    // The read below treats the field as optional, so a missing or null one is refused here first.
    if (!call.body.contains("avatar_url") || call.body["avatar_url"].is_null())
      throw bad_request("missing field avatar_url");
    std::string url = text_field(call.body, "avatar_url", kMaxAvatarUrl, false);
    if (!ctx.store.set_avatar_url(call.player, url)) throw ApiError(404, "not_found", "Player not found");
    return json{{"avatar_url", url}};
  });

  routes.add("GET", "/v1/player/info", true, [&ctx](Call& call) {
    // Without player_id the caller's own profile is read.
    std::string who = query_text(call.req, "player_id", kMaxDeviceId).value_or(call.player);
    auto profile = ctx.store.profile(who);
    if (!profile) throw ApiError(404, "not_found", "Player not found");
    json out{{"player_id", who}, {"profile", profile_json(*profile)}};
    if (who == call.player) out["inventory"] = ctx.store.balances(who);  // balances are private
    return out;
  });

  routes.add("GET", "/v1/player/data", true, [&ctx, &limits](Call& call) {
    std::string who = query_text(call.req, "player_id", kMaxDeviceId).value_or(call.player);
    std::vector<std::string> keys;
    // Leaves room for as many keys as one update may write, each with a comma: 10 keys of up to 64
    // characters would give 650.
    if (auto list = query_text(call.req, "keys", limits.max_user_data_updates * (limits.max_key_length + 1))) {
      // Splits at commas and skips empty pieces. For "a,,b" start goes 0, 2, 3 and then 5, which
      // is past the length of 4 and ends the loop with "a" and "b". The last piece ends at the
      // text's size, as find has no comma to return.
      for (std::size_t start = 0; start <= list->size();) {
        std::size_t comma = std::min(list->find(',', start), list->size());
        if (comma > start) keys.push_back(list->substr(start, comma - start));
        start = comma + 1;
      }
    }
    // Another player's entries are visible only when written as Public.
    auto entries = ctx.store.user_data(who, who == call.player, keys);
    if (!entries) throw ApiError(404, "not_found", "Player not found");
    json data = json::object();
    for (const auto& [key, e] : *entries) {
      data[key] = {{"value", e.value}, {"permission", e.permission}, {"updated_at", e.updated_at}};
    }
    return json{{"player_id", who}, {"data", data}};
  });

  routes.add("POST", "/v1/player/data", true, [&ctx, &limits](Call& call) {
    require_own_player(call.body, call.player);
    // A null permission counts as not given and becomes Private, but an empty string is taken as
    // given and refused below.
    bool given = call.body.contains("permission") && !call.body["permission"].is_null();
    std::string permission = given ? text_field(call.body, "permission", 16, false) : "Private";
    if (permission != "Public" && permission != "Private") throw bad_request("permission must be Public or Private");
    auto it = call.body.find("data");
    if (it == call.body.end() || !it->is_object() || it->empty()) throw bad_request("data must be a non-empty object");
    if (it->size() > limits.max_user_data_updates)
      throw bad_request("at most " + std::to_string(limits.max_user_data_updates) + " keys per update");
    // Changes are collected and checked in full before the store is called, so one bad entry
    // refuses the whole update with nothing written. An empty optional marks a key to delete.
    std::map<std::string, std::optional<std::string>> changes;
    for (const auto& [key, value] : it->items()) {
      if (key.size() > limits.max_key_length || !plain_key(key))
        throw bad_request("user data keys have 1 to " + std::to_string(limits.max_key_length) +
                          " letters, digits, '.', '_' or '-'");
      if (value.is_null()) {
        changes[key] = std::nullopt;
        continue;
      }
      if (!value.is_string()) throw bad_request("user data values are strings (or null to delete)");
      const std::string& v = value.get_ref<const std::string&>();
      if (!clean_text(v) || utf8_length(v) > limits.max_value_length)
        throw bad_request("user data value for " + key + " is too long or not clean text");
      changes[key] = v;
    }
    ctx.store.update_user_data(call.player, changes, permission, ctx.clock());
    // Counts deletions as well, since a null value also takes an entry in the map.
    return json{{"updated", changes.size()}};
  });

  routes.add("GET", "/v1/currency", true, [&ctx](Call& call) {
    return json{{"balances", ctx.store.balances(call.player)}};
  });

  // Registers one handler under two paths, with the sign as the difference. The amount must be at
  // least 1, so a caller cannot reverse the direction: subtracting 50 is sent as 50 and reaches
  // the store as -50.
  for (auto [path, sign] : {std::pair{"/v1/currency/add", 1}, std::pair{"/v1/currency/subtract", -1}}) {
    routes.add("POST", path, true, [&ctx, &limits, sign = sign](Call& call) {
      require_own_player(call.body, call.player);
      std::string code = text_field(call.body, "code", 8);
      if (!ctx.title.currency(code)) throw ApiError(400, "unknown_currency", "unknown currency " + code);
      std::int64_t amount = int_field(call.body, "amount", 1, limits.max_currency_amount);
      std::int64_t balance = ctx.store.change_balance(call.player, code, sign * amount);
      return json{{"code", code}, {"balance", balance}, {"change", sign * amount}};
    });
  }

  auto statistics_json = [](const std::vector<StatisticValue>& values) {
    json list = json::array();
    // The period goes out under the name "version", the same name the leaderboard routes accept as
    // a parameter.
    for (const auto& s : values) list.push_back({{"name", s.name}, {"value", s.value}, {"version", s.period}});
    return json{{"statistics", list}};
  };

  routes.add("GET", "/v1/statistics", true, [&ctx, statistics_json](Call& call) {
    return statistics_json(ctx.store.statistics(call.player, ctx.clock()));
  });

  routes.add("POST", "/v1/statistics", true, [&ctx, &limits, statistics_json](Call& call) {
    require_own_player(call.body, call.player);
    auto it = call.body.find("statistics");
    if (it == call.body.end() || !it->is_array() || it->empty())
      throw bad_request("statistics must be a non-empty list");
    if (it->size() > limits.max_statistic_updates)
      throw bad_request("at most " + std::to_string(limits.max_statistic_updates) + " statistics per update");
    std::map<std::string, std::int64_t> increments;
    for (const json& u : *it) {
      if (!u.is_object()) throw bad_request("each statistic update is an object with name and value");
      std::string name = statistic_named(ctx.title, text_field(u, "name", 64)).name;
      // The range is symmetric, so an increment may be negative or zero.
      std::int64_t value = int_field(u, "value", -limits.max_statistic_increment, limits.max_statistic_increment);
      // emplace does not overwrite: a second entry for the same statistic returns false and the
      // request is refused before anything is added, rather than summing the two or keeping one.
      if (!increments.emplace(name, value).second) throw bad_request("statistic " + name + " listed twice");
    }
    return statistics_json(ctx.store.add_statistics(call.player, increments, ctx.clock()));
  });

  // Both boards read one statistic in one period: the current one, or an earlier `version`.
  auto board_request = [&ctx](Call& call) {
    auto name = query_text(call.req, "statistic", 64);
    if (!name) throw bad_request("missing parameter statistic");
    const Statistic& s = statistic_named(ctx.title, *name);
    std::int64_t current = statistic_period(s.reset, ctx.clock());
    // The current period is both the upper bound and the default. When it is 7, version 3 reads
    // period 3, no version reads 7, and 8 is refused.
    std::int64_t period = query_int(call.req, "version", 0, current, current);
    return std::pair{s.name, period};
  };

  routes.add("GET", "/v1/leaderboard", true, [&ctx, &limits, board_request](Call& call) {
    auto [name, period] = board_request(call);
    std::int64_t max = query_int(call.req, "max", 1, limits.max_leaderboard_entries, 10);
    auto after_player = query_text(call.req, "after_player", kMaxDeviceId);
    auto after_value = query_text(call.req, "after_value", 20);
    // Either cursor parameter selects paging by cursor, which needs both and excludes start. A
    // half-sent cursor is therefore an error instead of quietly returning the first page.
    if (after_player || after_value) {
      if (!after_player || !after_value || query_text(call.req, "start", 20))
        throw bad_request("after_value and after_player go together, without start");
      // Read as text above just to see whether it was sent; here it is parsed and checked for
      // range. The fallback of 0 is not used, because the parameter is known to be present.
      std::int64_t value =
          query_int(call.req, "after_value", -limits.max_statistic_value, limits.max_statistic_value, 0);
      return Reply(page_json(name, period, ctx.store.leaderboard_after(name, period, value, *after_player, max)));
    }
    std::int64_t start = query_int(call.req, "start", 0, kMaxLeaderboardStart, 0);
    return Reply(ctx.store.leaderboard_page(name, period, start, max));
  });

  routes.add("GET", "/v1/leaderboard/around", true, [&ctx, &limits, board_request](Call& call) {
    auto [name, period] = board_request(call);
    // Defaults to one entry, where the plain leaderboard defaults to ten.
    std::int64_t max = query_int(call.req, "max", 1, limits.max_leaderboard_entries, 1);
    return Reply(page_json(name, period, ctx.store.leaderboard_around(call.player, name, period, max)));
  });

  // Receipt validation: the store-specific part only finds the signed text and its signature.
  struct ReceiptRoute {
    const char* path;
    const ReceiptScheme* scheme;
    // Points at the optional inside ctx.title, so the test for keys is made at each request. A
    // store without keys still has its route, which answers 503 rather than 404.
    const std::optional<StoreKeys>* keys;
    std::function<std::pair<std::string, std::string>(const json&)> signed_parts;
  };
  auto signature_bytes = [](const std::string& b64) {
    auto sig = base64_decode(b64);
    if (!sig) throw ApiError(400, "invalid_receipt", "signature is not base64");
    return *sig;
  };
  std::vector<ReceiptRoute> receipt_routes = {
      {"/v1/receipts/google-play", &kGooglePlay, &ctx.title.google_play,
       [signature_bytes](const json& b) {
         return std::pair{text_field(b, "receipt_json", kMaxReceipt),
                          signature_bytes(text_field(b, "signature", 1024))};
       }},
      {"/v1/receipts/app-store", &kAppStore, &ctx.title.app_store,
       [signature_bytes](const json& b) {
         // Unwrapped in two steps: the base64 text decodes to a JSON object, whose "receipt" is
         // the signed text and whose "signature" is base64 again.
         auto outer = base64_decode(text_field(b, "receipt_data", kMaxReceipt));
         if (!outer) throw ApiError(400, "invalid_receipt", "receipt_data is not base64");
         // The last argument turns off exceptions, so bad JSON gives a discarded value and its own
         // invalid_receipt error instead of the wrapper's invalid_request.
         auto j = json::parse(*outer, nullptr, false);
         if (j.is_discarded() || !j.is_object()) throw ApiError(400, "invalid_receipt", "receipt_data is not JSON");
         return std::pair{text_field(j, "receipt", kMaxReceipt), signature_bytes(text_field(j, "signature", 1024))};
       }},
  };
  for (const ReceiptRoute& r : receipt_routes) {
    routes.add("POST", r.path, true, [&ctx, r](Call& call) {
      require_own_player(call.body, call.player);
      // Must come before the double dereference of r.keys below, which needs a value to be there.
      if (!r.keys->has_value())
        throw ApiError(503, "not_configured", std::string(r.scheme->store) + " receipts are not configured");
      std::string currency = text_field(call.body, "currency_code", 3);
      // The field limit only caps the length, so shorter codes are refused here.
      if (currency.size() != 3 || !std::all_of(currency.begin(), currency.end(), ::isupper))
        throw bad_request("currency_code must be an ISO 4217 code");
      std::int64_t price = int_field(call.body, "purchase_price", 0, kMaxPurchasePrice);
      auto [text, signature] = r.signed_parts(call.body);
      Redemption red = check_receipt(*r.scheme, **r.keys, ctx.title.products, text, signature);
      // Currency and price are the caller's own statement, taken from the request body and not
      // from the signed text; they are added once check_receipt has returned.
      red.currency_code = currency;
      red.purchase_price = price;
      // A receipt that passes the check is still refused with 409 when the store reports its
      // purchase as used.
      if (!ctx.store.redeem(call.player, red, ctx.clock()))
        throw ApiError(409, "already_redeemed", "this purchase has been redeemed already");
      return json{{"valid", true}, {"store", red.store}, {"product_id", red.product_id}};
    });
  }

  // Registered on the server directly, outside the wrapper: it needs no ticket, has to set its own
  // trace route, and catches its own errors. A ping that throws counts as the database being
  // unavailable, giving 503.
  server.route("GET", "/health", [&ctx](const HttpRequest&, HttpResponse& res) {
    trace.route = "/health";
    bool ok = false;
    try {
      ok = ctx.store.ping();
    } catch (const std::exception& e) {
      log_event("error", "health check failed", {{"reason", e.what()}});
    }
    send(res, ok ? 200 : 503, json{{"status", ok ? "ok" : "unavailable"}, {"database", ctx.database_kind}});
  });

  server.route("GET", "/metrics", [&ctx](const HttpRequest&, HttpResponse& res) {
    trace.route = "/metrics";
    res.set_content(ctx.metrics.render(ctx.database_kind), "text/plain; version=0.0.4");
  });

  server.set_pre_routing_handler([](const HttpRequest&) {
    // Starts from a blank trace, so nothing set earlier on this thread is attributed to the new
    // request.
    trace = RequestTrace{};
    trace.start = std::chrono::steady_clock::now();
  });

  server.set_error_handler([](const HttpRequest&, HttpResponse& res) {
    // Replies from the wrapper already carry a JSON body and pass unchanged. The rest, such as an
    // unmatched path or an oversized body, get one in the same error shape here.
    if (!res.body.empty()) return;
    const bool missing = res.status == 404, large = res.status == 413, fault = res.status >= 500;
    send(res, res.status,
         error_body(missing ? "not_found"
                    : large ? "too_large"
                    : fault ? "internal_error"
                            : "invalid_request",
                    missing ? "no such endpoint"
                    : large ? "request body too large"
                    : fault ? "internal error"
                            : "bad request"));
  });

  // Logs the route, never the query string, body or headers: those carry tickets, tokens and receipts.
  server.set_logger([&ctx](const HttpRequest& req, const HttpResponse& res) {
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - trace.start).count();
    // A start still at the clock's zero means the pre-routing hook did not set it, and the
    // difference above would be meaningless.
    if (trace.start == std::chrono::steady_clock::time_point{}) seconds = 0;
    ctx.metrics.record(trace.route, res.status, seconds);
    // The duration is rounded to hundredths of a millisecond: 0.0123456 seconds becomes 1234.56,
    // rounds to 1235 and is logged as 12.35.
    json fields{{"method", req.method},
                {"route", trace.route},
                {"status", res.status},
                {"duration_ms", std::round(seconds * 1e5) / 100},
                {"remote", req.remote_addr}};
    if (!trace.player.empty()) fields["player_id"] = trace.player;
    log_event(res.status >= 500 ? "error" : "info", "request", fields);
    // Cleared only after the metrics and the log entry have used it.
    trace = RequestTrace{};
  });
}

}  // namespace golf::backend
