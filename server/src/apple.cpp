/*
 * Checks a three-part JWT in a fixed order and returns its subject. The text is split at its dots
 * and decoded, then algorithm, key and signature are checked, and no claim is looked at until the
 * signature holds. Each refusal is thrown through rejected(), so a caller sees one status and code
 * with a differing reason. The current time is passed in, so the result depends on the arguments
 * alone.
 */
#include "apple.hpp"

#include <nlohmann/json.hpp>

#include "validate.hpp"

namespace golf::backend {
namespace {

ApiError rejected(const std::string& why) { return ApiError(401, "invalid_identity_token", "identity token " + why); }

nlohmann::json decode_part(std::string_view part) {
  auto text = base64url_decode(part);
  if (!text) throw rejected("is not base64url");
  // With exceptions off, bad JSON comes back as a discarded value. Arrays and bare numbers are
  // refused too, because the callers look members up by key.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw rejected("is not JSON");
  return j;
}

// A string member, or "" when it is missing or of another type (which then fails its check as a wrong value would).
std::string text_member(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::string verify_apple_token(const AppleSignIn& apple, const std::string& token, std::int64_t now) {
  auto first = token.find('.');
  // In "a.b.c" first is 1 and second is 3. With no dot at all, npos carries over to second, so one
  // test covers both missing dots.
  auto second = first == std::string::npos ? first : token.find('.', first + 1);
  if (second == std::string::npos || token.find('.', second + 1) != std::string::npos) throw rejected("is not a JWT");
  nlohmann::json header = decode_part(std::string_view(token).substr(0, first));
  nlohmann::json claims = decode_part(std::string_view(token).substr(first + 1, second - first - 1));
  auto signature = base64url_decode(std::string_view(token).substr(second + 1));
  if (!signature) throw rejected("signature is not base64url");

  // Only RS256: accepting the header's own choice of algorithm ("none", HS256 with the public key) is the classic hole.
  if (text_member(header, "alg") != "RS256") throw rejected("must be signed with RS256");
  auto key = apple.keys.find(text_member(header, "kid"));
  if (key == apple.keys.end()) throw rejected("is signed by an unknown key");
  // The signature covers the encoded text as received, "a.b" of "a.b.c", not the decoded JSON.
  if (!rsa_verify(key->second, Digest::sha256, std::string_view(token).substr(0, second), *signature))
    throw rejected("signature does not verify");

  if (text_member(claims, "iss") != apple.issuer) throw rejected("has the wrong issuer");
  // The audience may be one string or an array. A missing one becomes null, which fails both
  // forms.
  const auto& aud = claims.contains("aud") ? claims["aud"] : nlohmann::json();
  bool audience_ok = (aud.is_string() && aud.get<std::string>() == apple.audience) ||
                     (aud.is_array() && std::find(aud.begin(), aud.end(), apple.audience) != aud.end());
  if (!audience_ok) throw rejected("is for another audience");
  // The expiry second itself is too late: at now = 1000, exp 1000 is refused and 1001 passes.
  if (!claims.contains("exp") || !claims["exp"].is_number_integer() || claims["exp"].get<std::int64_t>() <= now)
    throw rejected("has expired");
  if (claims.contains("iat") && claims["iat"].is_number_integer() && claims["iat"].get<std::int64_t>() > now + 300)
    throw rejected("is issued in the future");
  std::string subject = text_member(claims, "sub");
  if (subject.empty() || subject.size() > 255 || !plain_key(subject)) throw rejected("has no valid subject");
  return subject;
}

}  // namespace golf::backend
