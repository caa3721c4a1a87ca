// OpenSSL wrappers: hashes, random tokens, base64 and RSA PKCS#1 v1.5 signatures.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

typedef struct evp_pkey_st EVP_PKEY;

namespace golf::backend {

enum class Digest { sha1, sha256 };

using Key = std::shared_ptr<EVP_PKEY>;

// Reads a PEM public key (SubjectPublicKeyInfo); throws std::runtime_error naming the file on failure.
Key load_public_key(const std::string& path);
// Reads a PEM private key.
Key load_private_key(const std::string& path);
// A fresh RSA key pair, for tests and tools that sign their own data.
Key generate_rsa_key(int bits);
std::string public_key_pem(const Key& key);
std::string private_key_pem(const Key& key);

bool rsa_verify(const Key& key, Digest digest, std::string_view data, std::string_view signature);
std::string rsa_sign(const Key& key, Digest digest, std::string_view data);

std::string sha256_hex(std::string_view data);
// n random bytes from the operating system's generator, as lower-case hex.
std::string random_hex(std::size_t bytes);

std::string base64_encode(std::string_view data);
std::string base64url_encode(std::string_view data);
// Standard alphabet with padding; nullopt on any malformed input.
std::optional<std::string> base64_decode(std::string_view text);
// URL-safe alphabet, padding optional (as in JSON Web Tokens).
std::optional<std::string> base64url_decode(std::string_view text);

}  // namespace golf::backend
