// Request errors and the checks that bound every input before it reaches the database.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace golf::backend {

// An error answered to the client: HTTP status, a stable code and a human-readable message.
class ApiError : public std::runtime_error {
 public:
  ApiError(int status, std::string code, const std::string& message)
      : std::runtime_error(message), status_(status), code_(std::move(code)) {}
  int status() const { return status_; }
  const std::string& code() const { return code_; }

 private:
  int status_;
  std::string code_;
};

ApiError bad_request(const std::string& message);

// Nesting depth of a JSON text (brackets outside strings), measured before parsing.
int json_depth(std::string_view text);

// Parses a request body that must be one JSON object no deeper than max_depth.
nlohmann::json parse_body(std::string_view body, int max_depth);

// Valid UTF-8 with no control characters.
bool clean_text(std::string_view s);
// Code points of valid UTF-8.
std::size_t utf8_length(std::string_view s);
// True when clean text starts or ends with white space or an invisible character (U+00A0, U+200B, U+2028, ...).
bool blank_at_edge(std::string_view s);

// Field readers: throw a 400 naming the field when it is missing (for required ones) or of the wrong kind.
// Text lengths count characters (code points), not bytes.
std::string text_field(const nlohmann::json& body, const char* name, std::size_t max_length, bool required = true);
bool bool_field(const nlohmann::json& body, const char* name, bool fallback);
std::int64_t int_field(const nlohmann::json& body, const char* name, std::int64_t min, std::int64_t max);

// A write may carry a `player_id` only when it names the caller: 403 forbidden otherwise.
void require_own_player(const nlohmann::json& body, const std::string& player);

// Letters, digits and . _ - only, as user-data keys and ids are.
bool plain_key(std::string_view s);

}  // namespace golf::backend
