/*
 * Splits a request target into a raw path and decoded query pairs, and looks up parameters and
 * headers by linear scan, so the first of several duplicates wins.
 */
#include "http_request.hpp"

#include <strings.h>

namespace golf::backend {
namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Returns nullopt for a % without two hex digits after it; "%2F" becomes 2 * 16 + 15 = 47, a
// slash, while a trailing "%2" fails.
std::optional<std::string> decode(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%') {
      int hi = i + 2 < s.size() ? hex_digit(s[i + 1]) : -1, lo = i + 2 < s.size() ? hex_digit(s[i + 2]) : -1;
      if (hi < 0 || lo < 0) return std::nullopt;
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> HttpRequest::param(std::string_view name) const {
  for (const auto& [key, value] : params) {
    if (key == name) return value;
  }
  return std::nullopt;
}

std::string HttpRequest::header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
  }
  return {};
}

// On a broken escape the path and the pairs before it are already stored, so the caller must not
// use them after false.
bool parse_target(std::string_view target, HttpRequest& into) {
  if (!target.starts_with('/')) return false;
  std::size_t question = target.find('?');
  into.path = std::string(target.substr(0, question));
  into.params.clear();
  if (question == std::string_view::npos) return true;
  std::string_view query = target.substr(question + 1);
  while (!query.empty()) {
    std::size_t amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    // Empty pieces are dropped: "/a?x=1&&y" gives x with "1" and y with an empty value.
    if (pair.empty()) continue;
    std::size_t eq = pair.find('=');
    // Splitting comes before decoding, so an escaped & or = stays part of its key or value.
    auto key = decode(pair.substr(0, eq));
    auto value = decode(eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1));
    if (!key || !value) return false;
    into.params.emplace_back(std::move(*key), std::move(*value));
  }
  return true;
}

}  // namespace golf::backend
