/*
 * Wraps OpenSSL so that callers deal only with strings, optionals and Key. Keys come from PEM
 * files or from generation and are freed when their last shared_ptr goes. Both base64 decoders end
 * in decode_b64, the URL-safe one after translating its alphabet. Malformed text gives nullopt and
 * a signature that does not verify gives false, whereas unreadable keys, failed signing and a
 * failed random generator throw.
 */
#include "crypto.hpp"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace golf::backend {
namespace {

// Takes ownership of k, so the caller must not free it. Callers check for null first.
Key wrap(EVP_PKEY* k) { return Key(k, EVP_PKEY_free); }

// Everything except sha1 maps to SHA-256, so a further Digest value needs its own branch here.
const EVP_MD* md(Digest d) { return d == Digest::sha1 ? EVP_sha1() : EVP_sha256(); }

// Owns an in-memory BIO for the PEM writers, released on scope exit.
struct Bio {
  BIO* b;
  Bio() : b(BIO_new(BIO_s_mem())) {}
  ~Bio() { BIO_free(b); }
  std::string str() const {
    char* data = nullptr;
    // data points into the BIO's own buffer and has no terminating NUL, hence the copy by length.
    long n = BIO_get_mem_data(b, &data);
    return std::string(data, static_cast<std::size_t>(n));
  }
};

Key load_pem(const std::string& path, bool is_private) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) throw std::runtime_error("cannot read key file " + path);
  EVP_PKEY* k =
      is_private ? PEM_read_PrivateKey(f, nullptr, nullptr, nullptr) : PEM_read_PUBKEY(f, nullptr, nullptr, nullptr);
  // Closed before the result is tested, so the failure path does not leak the file.
  std::fclose(f);
  if (!k) throw std::runtime_error("not a PEM " + std::string(is_private ? "private" : "public") + " key: " + path);
  return wrap(k);
}

std::string to_hex(const unsigned char* data, std::size_t n) {
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (std::size_t i = 0; i < n; ++i) {
    // High four bits first: 0x3c becomes "3c".
    s += hex[data[i] >> 4];
    s += hex[data[i] & 15];
  }
  return s;
}

std::optional<std::string> decode_b64(std::string text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // EVP_DecodeBlock skips whitespace at either end, so characters outside the alphabet are refused
  // beforehand.
  for (char c : text) {
    bool ok =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '=';
    if (!ok) return std::nullopt;
  }
  std::size_t pad = 0;
  while (pad < text.size() && pad < 2 && text[text.size() - 1 - pad] == '=') ++pad;
  // '=' may stand only in the final padding. "QQ==" has pad 2 and its first '=' at 2, which
  // passes; "Q===" has it at 1, below 4 - 2, and is refused.
  if (text.find('=') < text.size() - pad) return std::nullopt;
  std::string out(text.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes: "QQ==" yields 3, and removing pad 2 leaves the
  // single byte "A".
  out.resize(static_cast<std::size_t>(n) - pad);
  return out;
}

}  // namespace

Key load_public_key(const std::string& path) { return load_pem(path, false); }
Key load_private_key(const std::string& path) { return load_pem(path, true); }

Key generate_rsa_key(int bits) {
  EVP_PKEY* k = EVP_RSA_gen(static_cast<unsigned>(bits));
  if (!k) throw std::runtime_error("RSA key generation failed");
  return wrap(k);
}

std::string public_key_pem(const Key& key) {
  Bio bio;
  PEM_write_bio_PUBKEY(bio.b, key.get());
  return bio.str();
}

std::string private_key_pem(const Key& key) {
  Bio bio;
  // The null cipher means the PEM is written unencrypted.
  PEM_write_bio_PrivateKey(bio.b, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  return bio.str();
}

bool rsa_verify(const Key& key, Digest digest, std::string_view data, std::string_view signature) {
  // EVP_DigestVerify follows the key's own algorithm, so without this test an elliptic-curve key
  // would be checked with a different scheme.
  if (EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) return false;
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  // A mismatch returns 0 and an error may be negative; comparing with 1 turns both into false.
  bool ok = EVP_DigestVerifyInit(ctx, nullptr, md(digest), nullptr, key.get()) == 1 &&
            EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                             reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
  EVP_MD_CTX_free(ctx);
  return ok;
}

std::string rsa_sign(const Key& key, Digest digest, std::string_view data) {
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  std::size_t len = 0;
  std::string sig;
  // The call with a null buffer only asks for the largest signature size. The second call writes
  // the signature and sets len to its real length.
  bool ok = EVP_DigestSignInit(ctx, nullptr, md(digest), nullptr, key.get()) == 1 &&
            EVP_DigestSign(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
  if (ok) {
    sig.resize(len);
    ok = EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(sig.data()), &len,
                        reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
    sig.resize(len);
  }
  EVP_MD_CTX_free(ctx);
  if (!ok) throw std::runtime_error("RSA signing failed");
  return sig;
}

std::string sha256_hex(std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(data.data(), data.size(), out, &n, EVP_sha256(), nullptr);
  return to_hex(out, n);
}

// The result has two characters per byte: 16 bytes give 32.
std::string random_hex(std::size_t bytes) {
  std::vector<unsigned char> buf(bytes);
  if (RAND_bytes(buf.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("random generator failed");
  return to_hex(buf.data(), buf.size());
}

std::string base64_encode(std::string_view data) {
  // Four characters for each started group of three bytes, plus the NUL that EVP_EncodeBlock
  // writes: 4 bytes need 8 + 1. The resize then drops the NUL.
  std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

std::string base64url_encode(std::string_view data) {
  std::string s = base64_encode(data);
  while (!s.empty() && s.back() == '=') s.pop_back();
  for (char& c : s) {
    if (c == '+')
      c = '-';
    else if (c == '/')
      c = '_';
  }
  return s;
}

std::optional<std::string> base64_decode(std::string_view text) { return decode_b64(std::string(text)); }

std::optional<std::string> base64url_decode(std::string_view text) {
  std::string s(text);
  // '=' is refused along with '+' and '/', so only unpadded text passes. Padding is then restored
  // for decode_b64, which refuses a length of 4k + 1 because it would need three '='.
  for (char& c : s) {
    if (c == '-')
      c = '+';
    else if (c == '_')
      c = '/';
    else if (c == '+' || c == '/' || c == '=')
      return std::nullopt;
  }
  while (s.size() % 4 != 0) s += '=';
  return decode_b64(s);
}

}  // namespace golf::backend
