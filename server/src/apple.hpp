// Apple identity tokens: JSON Web Tokens signed with RS256 by a key the title configuration lists.
#pragma once

#include <cstdint>
#include <string>

#include "config.hpp"

namespace golf::backend {

// Returns the token's subject (Apple's stable user id) when the signature, issuer, audience and expiry hold;
// throws ApiError 401 with the reason otherwise.
std::string verify_apple_token(const AppleSignIn& apple, const std::string& token, std::int64_t now);

}  // namespace golf::backend
