// The title configuration: currencies, statistics and their resets, sign-in and receipt keys, limits.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "crypto.hpp"

namespace golf::backend {

enum class Reset { never, daily, weekly };

struct Currency {
  std::string code;
  std::int64_t initial = 0;
};

struct Statistic {
  std::string name;
  Reset reset = Reset::never;
};

struct Limits {
  std::size_t max_body_bytes = 64 * 1024;
  int max_json_depth = 8;
  std::size_t max_key_length = 64;
  std::size_t max_value_length = 1024;
  std::size_t max_user_data_keys = 1000;
  std::size_t max_user_data_updates = 100;
  std::size_t max_statistic_updates = 32;
  std::int64_t max_currency_amount = 1'000'000'000;
  std::int64_t max_balance = 1'000'000'000'000'000;
  std::int64_t max_statistic_increment = 1'000'000'000;
  std::int64_t max_statistic_value = 1'000'000'000'000'000;
  int max_leaderboard_entries = 100;
  std::size_t max_tickets_per_player = 20;
  int leaderboard_cache_ms = 1000;  // how long an instance serves the top of a board from memory
  int ticket_cache_ms = 1000;       // how long an instance trusts a ticket it found valid without asking again
};

struct AppleSignIn {
  std::string issuer;
  std::string audience;
  std::map<std::string, Key> keys;  // by key id ("kid")
};

struct StoreKeys {
  std::string package_name;  // Google Play package name, or App Store bundle id
  Key key;
};

struct TitleConfig {
  std::string title_id;
  std::int64_t ticket_ttl_seconds = 86400;
  std::vector<Currency> currencies;
  std::vector<Statistic> statistics;
  std::optional<AppleSignIn> apple;
  std::optional<StoreKeys> google_play;
  std::optional<StoreKeys> app_store;
  std::set<std::string> products;
  // Assigned ISO 3166-1 alpha-2 codes, read at start from `country_codes` (iso-codes' iso_3166-1.json).
  std::set<std::string> countries;
  Limits limits;

  const Currency* currency(const std::string& code) const;
  const Statistic* statistic(const std::string& name) const;
};

// Reads and checks the file; key paths are relative to the file's folder. Throws std::runtime_error with the reason.
TitleConfig load_title_config(const std::string& path);

// The number of the period a statistic is in at unix time `now`: 0 for never, days since 1970-01-01 for daily,
// weeks (starting on Monday, UTC) for weekly. A new period is a reset; earlier periods stay readable.
std::int64_t statistic_period(Reset reset, std::int64_t now);

}  // namespace golf::backend
