/*
 * Resolves libcrypto's functions at run time: Get opens the library once, Bind looks up one
 * function pointer at a time, and callers receive either a complete table or null. A failed
 * attempt is remembered as well, so it is not repeated later in the run.
 */
#include "engine/services/LibCrypto.h"

#include <dlfcn.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace eng {
namespace {

template <class Function>
bool Bind(void* library, const char* name, Function& slot) {
    // The cast takes the slot's declared type on faith: pairing a name with the wrong slot would
    // still compile when both sides are functions.
    slot = reinterpret_cast<Function>(dlsym(library, name));
    if (!slot) Log::Error(std::string("Receipts cannot be signed or checked: ") + GOLF_LIBCRYPTO + " has no " + name);
    return slot != nullptr;
}

std::optional<LibCrypto> Open() {
    // Kept open for the rest of the run.
    void* library = dlopen(GOLF_LIBCRYPTO, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        Log::Error(std::string("Receipts cannot be signed or checked: ") + (why ? why : GOLF_LIBCRYPTO));
        return std::nullopt;
    }
    LibCrypto c;
    // The chain stops at the first missing function, so one error is logged and the partly filled
    // table is dropped below.
    bool ok = Bind(library, "EVP_EncodeBlock", c.EncodeBlock) && Bind(library, "EVP_DecodeBlock", c.DecodeBlock) &&
              Bind(library, "BIO_new_mem_buf", c.NewMemoryBio) && Bind(library, "BIO_free", c.FreeBio) &&
              Bind(library, "PEM_read_bio_PrivateKey", c.ReadPrivateKey) &&
              Bind(library, "PEM_read_bio_PUBKEY", c.ReadPublicKey) && Bind(library, "EVP_PKEY_free", c.FreeKey) &&
              Bind(library, "EVP_MD_CTX_new", c.NewDigest) && Bind(library, "EVP_MD_CTX_free", c.FreeDigest) &&
              Bind(library, "EVP_sha1", c.Sha1) && Bind(library, "EVP_sha256", c.Sha256) &&
              Bind(library, "EVP_DigestSignInit", c.DigestSignInit) && Bind(library, "EVP_DigestSign", c.DigestSign) &&
              Bind(library, "EVP_DigestVerifyInit", c.DigestVerifyInit) &&
              Bind(library, "EVP_DigestVerify", c.DigestVerify) && Bind(library, "RAND_bytes", c.RandomBytes);
    if (!ok) return std::nullopt;
    return c;
}

}  // namespace

const LibCrypto* LibCrypto::Get() {
    // A function-local static is initialised once even if threads arrive together, and the
    // returned pointer stays valid until exit.
    static const std::optional<LibCrypto> library = Open();
    return library ? &*library : nullptr;
}

}  // namespace eng
