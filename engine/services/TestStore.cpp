/*
 * Takes a purchase from request to signed receipt: InitiatePurchase checks the request,
 * MakePurchase builds and signs the receipt, and the result is stored as pending before a queued
 * job gives it to the listener. Accepting or confirming it moves it from pending_ to completed_,
 * and both lists are then saved together. Initialize has to come first and Tick has to run after
 * it, because initialized_ is set by a queued job. The receipt_crypto functions reach OpenSSL
 * through LibCrypto and answer with an empty, null or false result when it is unavailable.
 */
#include "engine/services/TestStore.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/LibCrypto.h"

namespace eng {

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        // Leaves the switch for the shared return below, which also covers a value outside the
        // enumeration.
        case PurchaseFailureReason::Unknown:
            break;
    }
    return "Unknown";
}

namespace receipt_crypto {

// An empty result means either empty input or no libcrypto; the caller cannot tell which.
std::string Base64(const std::string& bytes) {
    const LibCrypto* crypto = LibCrypto::Get();
    if (!crypto) return {};
    // Every started group of 3 bytes becomes 4 characters: 4 bytes give 4 * (6 / 3) = 8.
    // EVP_EncodeBlock also writes a closing NUL, which falls on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = crypto->EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    out.resize(size_t(n));
    return out;
}

std::optional<std::string> FromBase64(const std::string& text) {
    const LibCrypto* crypto = LibCrypto::Get();
    // Padded base64 comes in groups of four characters, so any other length is refused before
    // decoding.
    if (!crypto || text.size() % 4 != 0) return std::nullopt;
    std::string out(3 * text.size() / 4, '\0');
    int n = crypto->DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes, so its length is a multiple of 3. For "QQ=="
    // it reports 3; taking off the two '=' leaves the single byte "A".
    size_t padding = 0;
    for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) ++padding;
    out.resize(size_t(n) - padding);
    return out;
}

namespace {
// Pairs each OpenSSL object with its free function from the loaded table, so early returns in Sign
// and Verify release keys and digest contexts. It only refers to the table, which LibCrypto::Get
// keeps alive.
struct Crypto {
    const LibCrypto& lib;
    using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(LibCrypto::FreeKey)>;
    using CtxPtr = std::unique_ptr<EVP_MD_CTX, decltype(LibCrypto::FreeDigest)>;

    KeyPtr ReadKey(const std::string& pem, bool isPrivate) const {
        // A memory BIO reads the PEM text in place without copying it, so pem has to outlive bio,
        // as it does within this call.
        std::unique_ptr<BIO, decltype(LibCrypto::FreeBio)> bio(lib.NewMemoryBio(pem.data(), int(pem.size())),
                                                               lib.FreeBio);
        // A PEM text that does not parse gives a null key, which Sign and Verify test for before
        // using it.
        EVP_PKEY* key = isPrivate ? lib.ReadPrivateKey(bio.get(), nullptr, nullptr, nullptr)
                                  : lib.ReadPublicKey(bio.get(), nullptr, nullptr, nullptr);
        return KeyPtr(key, lib.FreeKey);
    }
    CtxPtr NewDigest() const { return CtxPtr(lib.NewDigest(), lib.FreeDigest); }
    const EVP_MD* Digest(bool sha256) const { return sha256 ? lib.Sha256() : lib.Sha1(); }
};
}  // namespace

std::string Sign(const std::string& privatePem, const std::string& data, bool sha256) {
    const LibCrypto* lib = LibCrypto::Get();
    if (!lib) return {};
    Crypto crypto{*lib};
    auto key = crypto.ReadKey(privatePem, true);
    auto ctx = crypto.NewDigest();
    if (!key || !ctx) return {};
    size_t length = 0;
    // With no output buffer, EVP_DigestSign only reports the largest size the signature can have;
    // the second call does the signing.
    if (lib->DigestSignInit(ctx.get(), nullptr, crypto.Digest(sha256), nullptr, key.get()) != 1 ||
        lib->DigestSign(ctx.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(data.data()),
                        data.size()) != 1)
        return {};
    std::string signature(length, '\0');
    if (lib->DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                        reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1)
        return {};
    // The second call sets length to the bytes actually written, which may be fewer than the
    // reported maximum.
    signature.resize(length);
    return Base64(signature);
}

bool Verify(const std::string& publicPem, const std::string& data, const std::string& base64Signature, bool sha256) {
    const LibCrypto* lib = LibCrypto::Get();
    if (!lib) return false;
    Crypto crypto{*lib};
    auto key = crypto.ReadKey(publicPem, false);
    auto ctx = crypto.NewDigest();
    std::optional<std::string> signature = FromBase64(base64Signature);
    if (!key || !ctx || !signature) return false;
    // EVP_DigestVerify answers 1 for a match, 0 for a mismatch and possibly a negative number for
    // an error, so the result is compared with 1 rather than tested for non-zero.
    return lib->DigestVerifyInit(ctx.get(), nullptr, crypto.Digest(sha256), nullptr, key.get()) == 1 &&
           lib->DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                             reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
}

}  // namespace receipt_crypto

namespace {

// Empty when the system's random source fails: a purchase must not get a guessable token.
std::string RandomHex(size_t bytes) {
    const LibCrypto* crypto = LibCrypto::Get();
    std::string raw(bytes, '\0');
    if (!crypto || crypto->RandomBytes(reinterpret_cast<unsigned char*>(raw.data()), int(bytes)) != 1) return {};
    static const char* digits = "0123456789abcdef";
    std::string out;
    // Each byte becomes two digits, high half first: 0xAF gives "af", so 4 bytes make 8
    // characters. The unsigned type keeps the shifted index within 0 to 15.
    for (unsigned char c : raw) out += digits[c >> 4], out += digits[c & 15];
    return out;
}

// Of the product only the id is stored; LoadState takes price and currency from the current
// configuration.
nlohmann::json ToJson(const StorePurchase& p) {
    return {{"product", p.product.id}, {"transaction", p.transactionId}, {"receipt", p.receipt}};
}

}  // namespace

// The pointer leads into config_.products, so it is good only as long as this store is.
const StoreProduct* TestStore::Product(const std::string& id) const {
    for (const StoreProduct& p : config_.products)
        if (p.id == id) return &p;
    return nullptr;
}

void TestStore::Initialize(StoreListener* listener, const std::vector<std::string>& productIds) {
    // The store does not own the listener. Queued jobs read listener_ when they run, so a later
    // Initialize also redirects answers that are still waiting.
    listener_ = listener;
    std::ifstream in(config_.signingKey);
    std::stringstream pem;
    pem << in.rdbuf();
    signingPem_ = pem.str();
    std::string failure;
    // A trial signature shows at start-up that the key parses and can sign, instead of at the
    // first purchase.
    if (signingPem_.empty() || receipt_crypto::Sign(signingPem_, "probe", false).empty())
        failure = "AppNotKnown: the store's signing key " + config_.signingKey.string() + " does not read";
    // Each unconfigured id overwrites the previous message, so the last problem found is the one
    // reported.
    for (const std::string& id : productIds)
        if (!Product(id)) failure = "NoProductsAvailable: " + id + " is not configured";
    if (!failure.empty()) {
        queue_.push_back([this, failure] {
            if (listener_) listener_->OnInitializeFailed(failure);
        });
        return;
    }
    LoadState();
    // Until Tick runs this job the store counts as uninitialised, and InitiatePurchase answers
    // PurchasingUnavailable.
    queue_.push_back([this] {
        initialized_ = true;
        if (!listener_) return;
        listener_->OnInitialized();
        // Walks a copy because Hand may confirm a purchase, which erases it from pending_ during
        // the loop.
        for (const StorePurchase& p : std::vector<StorePurchase>(pending_)) Hand(p);
    });
}

void TestStore::LoadState() {
    if (config_.stateFile.empty()) return;
    std::ifstream in(config_.stateFile);
    // No state file yet, as on a first run: the lists and the transaction counter stay as they
    // are.
    if (!in) return;
    // The false argument makes a syntax error yield a discarded value instead of an exception; the
    // object check below catches it.
    nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
    if (!state.is_object()) {
        Log::Error("TestStore: " + config_.stateFile.string() + " is not a store state; starting empty");
        return;
    }
    auto read = [&](const char* name, std::vector<StorePurchase>& into) {
        into.clear();
        for (const auto& e : state.value(name, nlohmann::json::array())) {
            const StoreProduct* product = Product(e.value("product", ""));
            // A stored purchase whose product is no longer configured is left out of the loaded
            // list.
            if (!product) continue;
            into.push_back({*product, e.value("transaction", ""), e.value("receipt", "")});
        }
    };
    read("pending", pending_);
    read("completed", completed_);
    // Continuing the saved count keeps new transaction ids from repeating those of earlier runs;
    // without an entry the current count stands.
    nextTransaction_ = state.value("next", nextTransaction_);
}

void TestStore::Save() const {
    if (config_.stateFile.empty()) return;
    nlohmann::json state{
        {"pending", nlohmann::json::array()}, {"completed", nlohmann::json::array()}, {"next", nextTransaction_}};
    for (const auto& p : pending_) state["pending"].push_back(ToJson(p));
    for (const auto& p : completed_) state["completed"].push_back(ToJson(p));
    std::error_code ec;
    if (config_.stateFile.has_parent_path()) std::filesystem::create_directories(config_.stateFile.parent_path(), ec);
    // The state goes to a neighbouring .tmp file first, so a write error noticed below leaves the
    // previous state file in place. Being in the same folder lets the rename replace it without a
    // copy.
    std::filesystem::path temp = config_.stateFile;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << state.dump();
        if (!out) {
            Log::Error("TestStore: cannot write " + temp.string());
            return;
        }
    }
    std::filesystem::rename(temp, config_.stateFile, ec);
    if (ec) Log::Error("TestStore: cannot replace " + config_.stateFile.string() + ": " + ec.message());
}

std::optional<StorePurchase> TestStore::MakePurchase(const StoreProduct& product, std::string& error) {
    // The number is used up even if signing fails afterwards, so transaction numbers can have
    // gaps.
    long long number = nextTransaction_++;
    long long nowMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    StorePurchase purchase{product, "", ""};
    nlohmann::json outer{{"Store", ""}, {"TransactionID", ""}, {"Payload", ""}};
    if (config_.platform == StorePlatform::GooglePlay) {
        std::string n = std::to_string(number);
        std::string suffix = RandomHex(4), token = RandomHex(24);
        if (suffix.empty() || token.empty()) return error = "no random bytes for the purchase token", std::nullopt;
        // The first number, 1000000001, gives "GPA.1000-000001-" followed by eight random hex
        // digits.
        purchase.transactionId = "GPA." + n.substr(0, 4) + "-" + n.substr(4) + "-" + suffix;
        std::string json = nlohmann::json{
            {"orderId", purchase.transactionId},
            {"packageName", config_.packageName},
            {"productId", product.id},
            {"purchaseTime", nowMs},
            {"purchaseState", 0},
            {"purchaseToken",
             token}}.dump();
        // The signature covers these exact bytes. The JSON therefore travels as a string inside
        // the payload; serialising it anew could change the bytes and break verification.
        std::string signature = receipt_crypto::Sign(signingPem_, json, false);
        if (signature.empty()) return error = "signing failed", std::nullopt;
        outer["Store"] = "GooglePlay";
        outer["Payload"] = nlohmann::json{{"json", json}, {"signature", signature}}.dump();
    } else {
        purchase.transactionId = std::to_string(number);
        std::string json = nlohmann::json{
            {"bundle_id", config_.packageName},
            {"product_id", product.id},
            {"transaction_id", purchase.transactionId},
            {"purchase_date_ms",
             nowMs}}.dump();
        std::string signature = receipt_crypto::Sign(signingPem_, json, true);
        if (signature.empty()) return error = "signing failed", std::nullopt;
        outer["Store"] = "AppleAppStore";
        outer["Payload"] = receipt_crypto::Base64(nlohmann::json{{"receipt", json}, {"signature", signature}}.dump());
    }
    outer["TransactionID"] = purchase.transactionId;
    purchase.receipt = outer.dump();
    return purchase;
}

void TestStore::InitiatePurchase(const std::string& productId) {
    const StoreProduct* product = Product(productId);
    // Stands in for a product that cannot be sold: it carries the requested id, with the other
    // fields at their defaults.
    StoreProduct unknown;
    unknown.id = productId;
    // The product is taken by value because the job runs in a later Tick, when this call's locals
    // are gone.
    auto fail = [this](StoreProduct p, PurchaseFailureReason reason) {
        queue_.push_back([this, p, reason] {
            if (listener_) listener_->OnPurchaseFailed(p, reason);
        });
    };
    if (!initialized_) return fail(product ? *product : unknown, PurchaseFailureReason::PurchasingUnavailable);
    if (!product || !product->availableToPurchase) return fail(unknown, PurchaseFailureReason::ProductUnavailable);
    // The configured outcome counts only after the checks above, so an unavailable product fails
    // as such even when Cancel is set.
    if (outcome == Outcome::Cancel) return fail(*product, PurchaseFailureReason::UserCancelled);
    if (outcome == Outcome::Fail) return fail(*product, PurchaseFailureReason::PaymentDeclined);
    std::string error;
    std::optional<StorePurchase> purchase = MakePurchase(*product, error);
    if (!purchase) {
        Log::Error("TestStore: " + error);
        return fail(*product, PurchaseFailureReason::Unknown);
    }
    // Pending and saved before the game hears of it, so a crash in between loses nothing.
    pending_.push_back(*purchase);
    Save();
    // The job holds its own copy, since pending_ may grow or shrink before Tick runs.
    queue_.push_back([this, p = *purchase] { Hand(p); });
}

void TestStore::Hand(const StorePurchase& purchase) {
    if (listener_ && listener_->ProcessPurchase(purchase)) ConfirmPendingPurchase(purchase.transactionId);
}

void TestStore::ConfirmPendingPurchase(const std::string& transactionId) {
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [&](const StorePurchase& p) { return p.transactionId == transactionId; });
    // An id that is not pending, such as one confirmed before, changes nothing and saves nothing.
    if (it == pending_.end()) return;
    completed_.push_back(*it);
    pending_.erase(it);
    Save();
}

void TestStore::RestoreTransactions(std::function<void(bool)> done) {
    // Support is decided at the time of the call, not when the job runs, so a restore requested
    // before initialisation reports false.
    bool supported = initialized_ && config_.platform == StorePlatform::AppleAppStore;
    queue_.push_back([this, supported, done = std::move(done)] {
        // The listener's answer is ignored because these purchases are already complete. The copy
        // keeps the loop valid if a callback confirms another purchase and so extends completed_.
        if (supported && listener_)
            for (const StorePurchase& p : std::vector<StorePurchase>(completed_)) listener_->ProcessPurchase(p);
        if (done) done(supported);
    });
}

std::string TestStore::TransactionReceipt(const std::string& productId) const {
    // Pending purchases are searched before completed ones, each list from its newest entry back;
    // entries without an App Store receipt are passed over.
    for (auto list : {&pending_, &completed_})
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (it->product.id == productId) {
                nlohmann::json outer = nlohmann::json::parse(it->receipt, nullptr, false);
                if (outer.is_object() && outer.value("Store", "") == "AppleAppStore") return outer.value("Payload", "");
            }
    return {};
}

void TestStore::Tick() {
    std::vector<std::function<void()>> jobs;
    // Swapping empties the queue first, so a job that queues another does not disturb this loop;
    // the new one waits for the next Tick.
    jobs.swap(queue_);
    for (auto& job : jobs) job();
}

}  // namespace eng
