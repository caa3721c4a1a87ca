/*
 * Makes one RSA key pair for the test program, writes its private half to a temporary directory
 * and fills service settings that point at that file. Tests call WriteKey first and pass the path
 * it returns to Settings. The public half stays available from TestKeys and matches what the file
 * signs.
 */
#pragma once
// A development key pair made for the test, and the ad and store services of a world built on it.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <fstream>
#include <string>

#include "game/economy/EconomyServices.h"
#include "game/economy/Purchaser.h"
#include "tests/support/TempDir.h"

namespace economy_test {

struct KeyPair {
    std::string privatePem, publicPem;
};

inline KeyPair MakeKeyPair() {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    // The data pointer refers to memory owned by the BIO, so the text is copied before the BIO is
    // freed.
    auto pem = [](auto write) {
        BIO* bio = BIO_new(BIO_s_mem());
        write(bio);
        char* data = nullptr;
        long n = BIO_get_mem_data(bio, &data);
        std::string text(data, size_t(n));
        BIO_free(bio);
        return text;
    };
    // No cipher is given, so the private key is written without a passphrase.
    KeyPair pair{pem([&](BIO* b) { PEM_write_bio_PrivateKey(b, key, nullptr, nullptr, 0, nullptr, nullptr); }),
                 pem([&](BIO* b) { PEM_write_bio_PUBKEY(b, key); })};
    EVP_PKEY_free(key);
    return pair;
}

// The ten products at the given price each, in euros.
inline golf::ServiceSettings Settings(const std::filesystem::path& keyFile, eng::StorePlatform platform,
                                      double price = 0.99) {
    golf::ServiceSettings s;
    s.sdkKey = std::string(86, 'k');
    s.interstitialAdUnitId = "00000000000000aa";
    s.rewardedAdUnitId = "00000000000000bb";
    s.gameId = "1234567";
    s.privacyUrl = "https://golf.invalid/privacy";
    s.termsUrl = "https://golf.invalid/terms";
    s.adBehaviour.loadSeconds = 0.5;
    s.adBehaviour.adSeconds = 3;
    s.store.platform = platform;
    s.store.packageName = "com.ardo.golf";
    s.store.signingKey = keyFile;
    for (const std::string& id : golf::Purchaser::ProductIds())
        s.store.products.push_back({id, price, "EUR", "", true});
    return s;
}

// Generating a key is slow; the static runs it on the first call only.
inline const KeyPair& TestKeys() {
    static const KeyPair keys = MakeKeyPair();
    return keys;
}

inline std::filesystem::path WriteKey(const testing_support::TempDir& dir) {
    std::filesystem::path file = dir / "signing.pem";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(file) << TestKeys().privatePem;
    return file;
}

}  // namespace economy_test
