#pragma once
// A local test store standing where a platform's purchase service would. It sells the consumables it is
// configured with at localised prices and hands each purchase over with a receipt signed by the development key,
// in the platform's own shape:
//   Google Play: {"Store":"GooglePlay","TransactionID":T,"Payload":"{\"json\":J,\"signature\":S}"}, S the base64
//                SHA1withRSA signature of the purchase JSON J;
//   App Store:   {"Store":"AppleAppStore","TransactionID":T,"Payload":R}, R the base64 of
//                {"receipt":J,"signature":S} with J the receipt JSON and S its SHA256withRSA signature.
// A purchase stays pending until the listener answers it complete (or ConfirmPendingPurchase is called); pending
// purchases are kept in the store's state file and handed over again at the next Initialize, as a real store does
// after the app was killed mid-purchase. Every answer is queued and delivered from Tick, on the main thread.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct StoreProduct {
    std::string id;
    double localizedPrice = 0;         // 0.99
    std::string isoCurrencyCode;       // "EUR"
    std::string localizedPriceString;  // "0,99 €"
    bool availableToPurchase = true;
};

struct StorePurchase {
    StoreProduct product;
    std::string transactionId;
    std::string receipt;
};

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    Unknown
};
const char* ToString(PurchaseFailureReason reason);

enum class StorePlatform { GooglePlay, AppleAppStore };

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    // True: the purchase is complete and consumed. False: it stays pending.
    virtual bool ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

struct TestStoreConfig {
    StorePlatform platform = StorePlatform::GooglePlay;
    std::string packageName;           // Google Play's packageName and the App Store's bundle_id
    std::filesystem::path signingKey;  // PEM private key
    std::filesystem::path stateFile;   // pending and restorable purchases; empty keeps them in memory only
    std::vector<StoreProduct> products;
};

class TestStore {
public:
    enum class Outcome { Succeed, Fail, Cancel };
    explicit TestStore(TestStoreConfig config) : config_(std::move(config)) {}

    // How the next purchases end; the runner and tests set it.
    Outcome outcome = Outcome::Succeed;

    // Answers OnInitialized (then hands over the pending purchases) or OnInitializeFailed when the signing key
    // cannot be read or a product id is not configured.
    void Initialize(StoreListener* listener, const std::vector<std::string>& productIds);
    bool initialized() const { return initialized_; }
    const std::vector<StoreProduct>& products() const { return config_.products; }
    const StoreProduct* Product(const std::string& id) const;
    StorePlatform platform() const { return config_.platform; }

    void InitiatePurchase(const std::string& productId);
    void ConfirmPendingPurchase(const std::string& transactionId);
    // App Store only: hands every completed purchase over again, then reports whether it could.
    void RestoreTransactions(std::function<void(bool)> done);
    // The App Store receipt of the last purchase of a product (base64); empty when there is none.
    std::string TransactionReceipt(const std::string& productId) const;

    void Tick();
    std::vector<StorePurchase> Pending() const { return pending_; }

private:
    std::optional<StorePurchase> MakePurchase(const StoreProduct& product, std::string& error);
    void Hand(const StorePurchase& purchase);
    void Save() const;
    void LoadState();

    TestStoreConfig config_;
    StoreListener* listener_ = nullptr;
    bool initialized_ = false;
    std::string signingPem_;
    std::vector<StorePurchase> pending_, completed_;
    std::vector<std::function<void()>> queue_;
    long long nextTransaction_ = 1000000001;
};

// RSA PKCS#1 v1.5 signatures and base64, as the stores use them.
namespace receipt_crypto {
std::string Base64(const std::string& bytes);
std::optional<std::string> FromBase64(const std::string& text);
// Empty when the key does not read or signing fails. sha256 false: SHA-1.
std::string Sign(const std::string& privatePem, const std::string& data, bool sha256);
bool Verify(const std::string& publicPem, const std::string& data, const std::string& base64Signature, bool sha256);
}  // namespace receipt_crypto

}  // namespace eng
