// The game's data as the store hands it out.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace golf::backend {

struct Location {
  std::string country_code;
  std::string continent_code;
};

struct Identity {
  std::string kind;  // "android", "ios", "custom", "apple"
  std::string external_id;
  std::string device_os;
  std::string device_model;
};

struct SignIn {
  std::string player_id;
  bool newly_created = false;
};

struct Profile {
  std::string player_id;
  std::optional<std::string> display_name;
  std::optional<std::string> avatar_url;
  std::optional<Location> location;
  std::int64_t created_at = 0;
};

struct UserDataEntry {
  std::string value;
  std::string permission;
  std::int64_t updated_at = 0;
};

struct StatisticValue {
  std::string name;
  std::int64_t value = 0;
  std::int64_t period = 0;
};

struct LeaderboardEntry {
  std::int64_t position = 0;
  std::int64_t value = 0;
  Profile profile;
};

struct Redemption {
  std::string store;  // "google_play" or "app_store"
  std::string token;  // purchase token or transaction id: redeemable once
  std::string product_id;
  std::string currency_code;
  std::int64_t purchase_price = 0;
};

struct PlayerDump {
  Profile profile;
  std::vector<Identity> identities;
  std::map<std::string, std::int64_t> balances;
  std::map<std::string, UserDataEntry> user_data;
  std::vector<StatisticValue> statistics;  // every period kept
  std::int64_t live_tickets = 0;
};

}  // namespace golf::backend
