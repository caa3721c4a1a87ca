/*
 * Turns a request body into checked values, throwing ApiError at the first thing that is wrong.
 * parse_body() limits the nesting before it parses and hands back a JSON object, from which the
 * field readers take typed and bounded values. Text goes through one strict UTF-8 decoder,
 * next_code_point(), which clean_text() runs over the whole string and blank_at_edge() on its two
 * ends; the latter expects text that clean_text() has accepted.
 */
#include "validate.hpp"

namespace golf::backend {

using nlohmann::json;

ApiError bad_request(const std::string& message) { return ApiError(400, "invalid_request", message); }

// Follows quotes and backslashes so that brackets inside strings do not count: [{"a":"]"}] gives
// 2. Malformed text is only measured; refusing it is left to the parser.
int json_depth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool in_string = false, escaped = false;
  for (char c : text) {
    if (in_string) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      deepest = std::max(deepest, ++depth);
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return deepest;
}

json parse_body(std::string_view body, int max_depth) {
  // Depth comes first, so the parser is not run on text that is nested too deep.
  if (json_depth(body) > max_depth) throw bad_request("JSON nested deeper than " + std::to_string(max_depth));
  // With exceptions off, bad JSON comes back as a discarded value.
  json j = json::parse(body, nullptr, false);
  if (j.is_discarded()) throw bad_request("malformed JSON");
  if (!j.is_object()) throw bad_request("the body must be a JSON object");
  return j;
}

std::size_t utf8_length(std::string_view s) {
  std::size_t n = 0;
  // Counts the bytes that are not continuation bytes (10xxxxxx), so the two bytes of é, C3 A9,
  // make 1.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

namespace {

constexpr std::uint32_t kInvalid = 0xFFFFFFFF;

// Decodes the code point at s[i] and advances i past it; kInvalid for broken, overlong or surrogate sequences.
std::uint32_t next_code_point(std::string_view s, std::size_t& i) {
  unsigned char c = s[i];
  // The top bits of the lead byte give the length; 0 marks a byte that cannot start a sequence. E2
  // 82 AC has length 3, and cp grows from 0x2 over 0x82 to 0x20AC.
  std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) return kInvalid;
  std::uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (std::size_t k = 1; k < len; ++k) {
    unsigned char cc = s[i + k];
    if ((cc & 0xC0) != 0x80) return kInvalid;
    cp = (cp << 6) | (cc & 0x3F);
  }
  static const std::uint32_t min_for_len[] = {0, 0, 0x80, 0x800, 0x10000};
  // Refuses a value that a shorter sequence could hold, such as C0 80 for 0.
  if (cp < min_for_len[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kInvalid;
  i += len;
  return cp;
}

// Unicode White_Space, and the characters that show nothing: a name padded with them looks like another name.
// Variation selectors and tag characters are left out: they end ordinary emoji sequences.
bool blank(std::uint32_t cp) {
  static const std::pair<std::uint32_t, std::uint32_t> ranges[] = {
      {0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085},   {0x00A0, 0x00A0},   {0x00AD, 0x00AD}, {0x034F, 0x034F},
      {0x061C, 0x061C}, {0x115F, 0x1160}, {0x1680, 0x1680},   {0x17B4, 0x17B5},   {0x180E, 0x180E}, {0x2000, 0x200F},
      {0x2028, 0x202F}, {0x205F, 0x206F}, {0x2800, 0x2800},   {0x3000, 0x3000},   {0x3164, 0x3164}, {0xFEFF, 0xFEFF},
      {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1D159, 0x1D15A}, {0x1D173, 0x1D17A},
  };
  for (auto [first, last] : ranges) {
    if (cp >= first && cp <= last) return true;
  }
  return false;
}

}  // namespace

bool clean_text(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    std::uint32_t cp = next_code_point(s, i);
    // Has to return on kInvalid: i was not advanced, so the loop would not end.
    if (cp == kInvalid || cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) return false;
  }
  return true;
}

bool blank_at_edge(std::string_view s) {
  if (s.empty()) return false;
  std::size_t i = 0;
  if (blank(next_code_point(s, i))) return true;
  std::size_t last = s.size() - 1;
  while (last > 0 && (static_cast<unsigned char>(s[last]) & 0xC0) == 0x80) --last;  // back to the lead byte
  return blank(next_code_point(s, last));
}

std::string text_field(const json& body, const char* name, std::size_t max_length, bool required) {
  auto it = body.find(name);
  // An optional field that is missing or null reads as an empty string, the same as one sent
  // empty.
  if (it == body.end() || it->is_null()) {
    if (required) throw bad_request(std::string("missing field ") + name);
    return {};
  }
  if (!it->is_string()) throw bad_request(std::string(name) + " must be a string");
  const std::string& s = it->get_ref<const std::string&>();
  // Checked before the length, since utf8_length() counts characters only in valid UTF-8.
  if (!clean_text(s)) throw bad_request(std::string(name) + " holds control characters or invalid UTF-8");
  if (utf8_length(s) > max_length)
    throw bad_request(std::string(name) + " is longer than " + std::to_string(max_length) + " characters");
  if (required && s.empty()) throw bad_request(std::string(name) + " is empty");
  return s;
}

bool bool_field(const json& body, const char* name, bool fallback) {
  auto it = body.find(name);
  if (it == body.end() || it->is_null()) return fallback;
  if (!it->is_boolean()) throw bad_request(std::string(name) + " must be true or false");
  return it->get<bool>();
}

std::int64_t int_field(const json& body, const char* name, std::int64_t min, std::int64_t max) {
  auto it = body.find(name);
  if (it == body.end() || it->is_null()) throw bad_request(std::string("missing field ") + name);
  if (!it->is_number_integer()) throw bad_request(std::string(name) + " must be an integer");
  // Checked before the conversion: 18446744073709551615 would turn into -1 and could pass a range
  // with a negative min.
  if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(max))
    throw bad_request(std::string(name) + " must be at most " + std::to_string(max));
  std::int64_t v = it->get<std::int64_t>();
  if (v < min || v > max)
    throw bad_request(std::string(name) + " must be between " + std::to_string(min) + " and " + std::to_string(max));
  return v;
}

void require_own_player(const json& body, const std::string& player) {
  auto it = body.find("player_id");
  // A missing or null player_id passes; only one that names somebody else is forbidden.
  if (it == body.end() || it->is_null()) return;
  if (!it->is_string()) throw bad_request("player_id must be a string");
  if (it->get_ref<const std::string&>() != player)
    throw ApiError(403, "forbidden", "a player may change only their own data");
}

bool plain_key(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    bool ok =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace golf::backend
