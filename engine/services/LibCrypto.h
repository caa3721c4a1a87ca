#pragma once
// OpenSSL's libcrypto, opened the first time a receipt is signed or checked rather than linked: loading and
// binding it was a sixth of a headless start, and a run that buys nothing never needs it.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

namespace eng {

struct LibCrypto {
    decltype(&::EVP_EncodeBlock) EncodeBlock = nullptr;
    decltype(&::EVP_DecodeBlock) DecodeBlock = nullptr;
    decltype(&::BIO_new_mem_buf) NewMemoryBio = nullptr;
    decltype(&::BIO_free) FreeBio = nullptr;
    decltype(&::PEM_read_bio_PrivateKey) ReadPrivateKey = nullptr;
    decltype(&::PEM_read_bio_PUBKEY) ReadPublicKey = nullptr;
    decltype(&::EVP_PKEY_free) FreeKey = nullptr;
    decltype(&::EVP_MD_CTX_new) NewDigest = nullptr;
    decltype(&::EVP_MD_CTX_free) FreeDigest = nullptr;
    decltype(&::EVP_sha1) Sha1 = nullptr;
    decltype(&::EVP_sha256) Sha256 = nullptr;
    decltype(&::EVP_DigestSignInit) DigestSignInit = nullptr;
    decltype(&::EVP_DigestSign) DigestSign = nullptr;
    decltype(&::EVP_DigestVerifyInit) DigestVerifyInit = nullptr;
    decltype(&::EVP_DigestVerify) DigestVerify = nullptr;
    decltype(&::RAND_bytes) RandomBytes = nullptr;

    // The library, opened on the first call; null (and logged once) when it cannot be opened or lacks a function.
    static const LibCrypto* Get();
};

}  // namespace eng
