#pragma once
// Sells the cash and gold packs through the store service. One instance, alive across scene loads. A purchase is
// credited at once, turns ads off, and its receipt goes to the backend for validation, which neither waits for
// nor undoes the credit.
//
// Every transaction credited is remembered (in "PurchasesCredited"), so a purchase is credited exactly once:
// a report that no purchase of this run started (one left pending by an earlier run, or handed over twice) is
// credited when it is new and only confirmed when it is not, also across restarts.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/TestStore.h"

namespace golf {

class Purchaser : public eng::Component, public eng::StoreListener {
public:
    static Purchaser* Instance;
    static constexpr const char* PopUpName = "Popup2";
    static constexpr const char* CreditedKey = "PurchasesCredited";
    static eng::TestStore* _storeController;

    std::vector<std::string> popUpImage{"cash", "gold"};
    int purchaseNumber = 0;  // 0 nothing, 1 a purchase started here, 2 a restore started here

    static const std::vector<std::string>& ProductIds();
    // The credit of a product id; 0 for none. cash true for a cash pack.
    static long long Credit(const std::string& productId, bool& cash);
    // A localised price in hundredths, truncated; not fooled by binary fractions (0.29 is 29).
    static long long PriceInHundredths(double price);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void BuyProduct(const std::string& productId);
    void RestorePurchases();
    bool IsInitialized() const { return _storeController != nullptr; }
    void ClickButtonOne();
    void ShowPopUp(long long coinsAmount);

    void OnInitialized() override;
    void OnInitializeFailed(const std::string& reason) override;
    bool ProcessPurchase(const eng::StorePurchase& purchase) override;
    void OnPurchaseFailed(const eng::StoreProduct& product, eng::PurchaseFailureReason reason) override;

private:
    // False when it could not be credited, so the store keeps it pending.
    bool CreditAndValidate(const eng::StorePurchase& purchase);
    void Validate(const eng::StorePurchase& purchase);
    bool AlreadyCredited(const std::string& transactionId) const;
    void RememberCredited(const std::string& transactionId);

    eng::TestStore* store_ = nullptr;
};

}  // namespace golf
