/*
 * Takes a pack from the button press to the credited balance. BuyProduct or RestorePurchases notes
 * in purchaseNumber what was started and calls the store, which answers through ProcessPurchase;
 * that return value tells the store whether the purchase is finished or stays pending. A new
 * purchase is credited, remembered by transaction id, announced in a popup and then sent for
 * validation. The static _storeController is set only after the store reports itself initialized,
 * and buying and restoring refuse to run before that.
 */
#include "game/economy/Purchaser.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/kit/SceneLoader.h"
#include "game/backend/BackendManager.h"
#include "game/economy/EconomyPopup.h"
#include "game/economy/EconomyServices.h"
#include "game/economy/GooglePurchase.h"
#include "game/economy/LevelCheck.h"
#include "game/economy/TextContainScript.h"
#include "game/economy/UserDataMirror.h"
#include "game/profile/GolfInfo.h"

namespace golf {

Purchaser* Purchaser::Instance = nullptr;
eng::TestStore* Purchaser::_storeController = nullptr;

namespace {

struct Pack {
    const char* id;
    long long amount;
    bool cash;
};
// Both the ids offered to the store and the amounts credited come from this table, so a new pack
// needs one row here. Its id must contain "cash" or "gold", or a restore will not turn ads off for
// it.
constexpr Pack kPacks[] = {
    {"com.ardo.cash1", 10'000, true},    {"com.ardo.cash2", 50'000, true},     {"com.ardo.cash3", 250'000, true},
    {"com.ardo.cash4", 1'000'000, true}, {"com.ardo.cash5", 10'000'000, true}, {"com.ardo.gold1", 10, false},
    {"com.ardo.gold2", 50, false},       {"com.ardo.gold3", 150, false},       {"com.ardo.gold4", 500, false},
    {"com.ardo.gold5", 1'000, false},
};
// Credited transactions kept; older ones drop out (a store hands a purchase over again within days, not years).
constexpr size_t kCreditedKept = 200;
// ShowPopUp tells gold from cash by the amount alone, so this must stay above the largest gold
// pack (1,000) and at or below the smallest cash pack (10,000).
constexpr long long kGoldPopupBelow = 3000;

}  // namespace

const std::vector<std::string>& Purchaser::ProductIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> v;
        for (const Pack& p : kPacks) v.push_back(p.id);
        return v;
    }();
    return ids;
}

// An unknown id returns 0 and leaves cash as the caller set it, so callers initialize it.
long long Purchaser::Credit(const std::string& productId, bool& cash) {
    for (const Pack& p : kPacks)
        if (productId == p.id) return cash = p.cash, p.amount;
    return 0;
}

// The small addition makes up for binary rounding: 0.29 * 100 comes out just under 29 and would be
// floored to 28. The negated comparison sends NaN to 0 along with zero and negative prices.
long long Purchaser::PriceInHundredths(double price) {
    if (!(price > 0)) return 0;
    return static_cast<long long>(std::floor(price * 100 + 1e-6));
}

void Purchaser::Awake() {
    Instance = this;
    world().DontDestroyOnLoad(gameObject());
}

// Each static is cleared only if it still belongs to this object. An instance that found the store
// already initialized has a null store_, so destroying it leaves the working controller in place.
void Purchaser::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (_storeController == store_) _storeController = nullptr;
}

void Purchaser::Start() {
    if (_storeController) return;
    EconomyServices* services = EconomyServices::Of(world());
    if (!services) return OnInitializeFailed("PurchasingUnavailable");
    // Must be set before Initialize, because OnInitialized copies store_ into _storeController.
    store_ = services->store.get();
    eng::Log::Info("purchaser loaded");
    store_->Initialize(this, ProductIds());
}

void Purchaser::OnInitialized() { _storeController = store_; }

void Purchaser::OnInitializeFailed(const std::string& reason) {
    eng::Log::Info("OnInitializeFailed InitializationFailureReason:" + reason);
}

void Purchaser::BuyProduct(const std::string& productId) {
    if (!IsInitialized()) return eng::Log::Info("BuyProductID FAIL. Not initialized.");
    const eng::StoreProduct* product = _storeController->Product(productId);
    if (!product || !product->availableToPurchase)
        return eng::Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    eng::Log::Info("Purchasing product asychronously: '" + productId + "'");
    // Set before the store is called, since ProcessPurchase reads it to tell a purchase started
    // here from one left pending.
    purchaseNumber = 1;
    _storeController->InitiatePurchase(productId);
}

void Purchaser::RestorePurchases() {
    if (!IsInitialized()) return eng::Log::Info("RestorePurchases FAIL. Not initialized.");
    if (_storeController->platform() != eng::StorePlatform::AppleAppStore)
        return eng::Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = Android");
    eng::Log::Info("RestorePurchases started ...");
    purchaseNumber = 2;
    // The result is only logged; restored purchases themselves arrive through ProcessPurchase,
    // which is why the mode is set first.
    _storeController->RestoreTransactions([](bool result) {
        eng::Log::Info(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                       ". If no further messages, no purchases available to restore.");
    });
}

void Purchaser::ClickButtonOne() {
    if (world().activeScene() != "SinglePlayer") eng::ui::SceneLoader::LoadAsync(world().activeScene());
}

// Returning true lets the store finish the purchase, false keeps it pending. In restore mode
// nothing is credited, only ads are turned off, and the mode stays at 2 so that one restore can
// deliver several purchases.
bool Purchaser::ProcessPurchase(const eng::StorePurchase& purchase) {
    const std::string& id = purchase.product.id;
    if (purchaseNumber == 2) {
        eng::Log::Info("Restoring is happening=========================$$$$$$$$$");
        eng::Log::Info("ProcessPurchase: PASS. Product: '" + id + "'");
        if (id.find("cash") != std::string::npos || id.find("gold") != std::string::npos)
            eng::PlayerPrefs::SetInt("noAds", 1);
        return true;
    }
    if (purchaseNumber == 1) {
        eng::Log::Info("Purchase is happening=========================$$$$$$$$$");
        // Cleared before crediting, so a second report of the same purchase takes the path that
        // looks up its transaction id.
        purchaseNumber = 0;
        return CreditAndValidate(purchase);
    }
    // Not started in this run: credit it once, then let the store consume it.
    if (AlreadyCredited(purchase.transactionId)) {
        eng::Log::Info("ProcessPurchase: " + purchase.transactionId + " was credited before; confirming it");
        return true;
    }
    eng::Log::Info("ProcessPurchase: crediting " + id + " left pending by an earlier run");
    return CreditAndValidate(purchase);
}

// An id already credited returns at once, so it is neither paid nor validated again. A product
// without a credit skips the balance, the popup and the record but is still validated and
// confirmed. Validation cannot change the result, as its outcome is only logged.
bool Purchaser::CreditAndValidate(const eng::StorePurchase& purchase) {
    if (AlreadyCredited(purchase.transactionId)) return true;
    eng::PlayerPrefs::SetInt("noAds", 1);
    bool cash = false;
    long long amount = Credit(purchase.product.id, cash);
    if (amount > 0) {
        bool credited = true;
        if (cash)
            credited = GolfInfo::AddCash(amount).has_value();
        else
            GolfInfo::SetGemAmount(GolfInfo::GemAmount() + int(amount));
        if (!credited) return false;  // the balance does not read: the purchase stays pending for a later run
        // Recorded only after the balance has changed: recording it earlier would make a failed
        // credit look done, and the next attempt would pay nothing. The flush comes before the
        // backend call and the popup so the record does not wait for them.
        RememberCredited(purchase.transactionId);
        eng::PlayerPrefs::Flush();
        if (BackendManager::instance) BackendManager::instance->AddCurrency(cash ? "ST" : "GB", amount);
        ShowPopUp(amount);
    }
    Validate(purchase);
    return true;
}

// The two platforms keep their proof in different places: for Apple the receipt is fetched from
// the store by product id, for Google the payload and its signature are parsed out of the
// purchase's own receipt. Without a signed-in backend nothing is sent. The report callback
// captures nothing, so it may run after this object is gone.
void Purchaser::Validate(const eng::StorePurchase& purchase) {
    auto report = [](bool valid, const std::string& error) {
        eng::Log::Info(valid ? std::string("Validation successful!") : "Validation failed: " + error);
    };
    const std::string& currency = purchase.product.isoCurrencyCode;
    long long price = PriceInHundredths(purchase.product.localizedPrice);
    if (_storeController && _storeController->platform() == eng::StorePlatform::AppleAppStore) {
        std::string receipt = _storeController->TransactionReceipt(purchase.product.id);
        eng::Log::Info("Receipt Transaction: " + receipt);
        if (!BackendSignedIn()) return;
        MirrorUserData("noAds", "1");
        BackendManager::instance->ValidateIOSReceipt(currency, int(price), receipt, report);
        return;
    }
    auto google = GooglePurchase::FromJson(purchase.receipt);
    if (!google) {
        eng::Log::Error("ProcessPurchase: the receipt of " + purchase.transactionId + " does not read; not validated");
        return;
    }
    if (!BackendSignedIn()) return;
    BackendManager::instance->ValidateGooglePlayPurchase(currency, unsigned(price), google->PayloadData.json,
                                                         google->PayloadData.signature, report);
}

bool Purchaser::AlreadyCredited(const std::string& transactionId) const {
    // With exceptions turned off, malformed text gives a value that is not an array, which counts
    // as an empty record. Entries that are not strings are skipped.
    nlohmann::json list = nlohmann::json::parse(eng::PlayerPrefs::GetString(CreditedKey, "[]"), nullptr, false);
    if (!list.is_array()) return false;
    for (const auto& e : list)
        if (e.is_string() && e.get<std::string>() == transactionId) return true;
    return false;
}

void Purchaser::RememberCredited(const std::string& transactionId) {
    // A record that does not read is replaced by a new list. New ids go to the end and old ones
    // leave from the front, so adding a 201st drops the oldest.
    nlohmann::json list = nlohmann::json::parse(eng::PlayerPrefs::GetString(CreditedKey, "[]"), nullptr, false);
    if (!list.is_array()) list = nlohmann::json::array();
    list.push_back(transactionId);
    while (list.size() > kCreditedKept) list.erase(list.begin());
    eng::PlayerPrefs::SetString(CreditedKey, list.dump());
}

void Purchaser::ShowPopUp(long long coinsAmount) {
    if (coinsAmount < kGoldPopupBelow) {
        TextContainScript::Update(coinsAmount, "gem");
        ShowEconomyPopup(PopUpName, "Gold\nAdded", "You just added " + std::to_string(coinsAmount) + " Gold Bars",
                         popUpImage.size() > 1 ? popUpImage[1] : "");
        return;
    }
    TextContainScript::Update(coinsAmount, "coin");
    ShowEconomyPopup(PopUpName, "Coins Added!", "You just added " + eng::Format::Grouped(coinsAmount) + " Cash",
                     popUpImage.empty() ? "" : popUpImage[0]);
}

void Purchaser::OnPurchaseFailed(const eng::StoreProduct& product, eng::PurchaseFailureReason reason) {
    eng::Log::Info("OnPurchaseFailed: FAIL. Product: '" + product.id +
                   "', PurchaseFailureReason: " + eng::ToString(reason));
}

}  // namespace golf
