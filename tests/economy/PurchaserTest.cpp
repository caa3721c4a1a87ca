// Store purchases: crediting, the popups, the no-ads flag, receipts and their validation, failures, restores,
// and purchases left pending by an earlier run.
#include <nlohmann/json.hpp>

#include "EconomyFixture.h"
#include "StoreFixture.h"
#include "game/economy/GooglePurchase.h"
#include "game/profile/GolfInfo.h"

namespace {

using golf::GolfInfo;
using golf::Purchaser;

// Starting the store is left to each test instead of SetUp, because the platform differs and one
// test spoils the key file beforehand.
class PurchaserTest : public economy_test::EconomyTest {
protected:
    void Start(eng::StorePlatform platform = eng::StorePlatform::GooglePlay, double price = 0.99) {
        // The services are installed before the Purchaser is created, so the component finds a
        // store when it starts.
        services = &golf::EconomyServices::Install(world, economy_test::Settings(key, platform, price), stateFile);
        purchaser = &world.CreateObject("Purchaser").AddComponent<Purchaser>();
        // The store reports at a tick, not inside the call, so frames must pass before
        // initialisation or a purchase has an outcome.
        Frames(2);
        ASSERT_TRUE(purchaser->IsInitialized());
    }
    void Buy(const std::string& id) {
        purchaser->BuyProduct(id);
        Frames(2);
    }
    // Declared before the paths below, which are built from it: members are initialised in the
    // order of declaration.
    testing_support::TempDir dir;
    std::filesystem::path key = economy_test::WriteKey(dir), stateFile = dir / "store.json";
    golf::EconomyServices* services = nullptr;
    Purchaser* purchaser = nullptr;
};

TEST_F(PurchaserTest, EachPackCreditsItsAmountWithItsPopupAndTurnsAdsOff) {
    Start();
    struct Case {
        std::string id;
        long long cash;
        int gold;
        std::vector<std::string> popup;
        std::string backendCall;
    } cases[] = {
        {"com.ardo.cash3", 250'000, 0, {"Coins Added!", "You just added 250,000 Cash"}, "Add ST 250000"},
        {"com.ardo.cash1", 10'000, 0, {"Coins Added!", "You just added 10,000 Cash"}, "Add ST 10000"},
        {"com.ardo.gold5", 0, 1000, {"Gold\nAdded", "You just added 1000 Gold Bars"}, "Add GB 1000"},
        {"com.ardo.gold1", 0, 10, {"Gold\nAdded", "You just added 10 Gold Bars"}, "Add GB 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Each pack sets the flag, so it is removed first; otherwise the check would pass from the
        // second case on whatever the purchase did.
        eng::PlayerPrefs::DeleteKey("noAds");
        backend.calls.clear();
        // A stored balance with a leading space still reads as 150.
        GolfInfo::SetCoinOfString(" 150");
        GolfInfo::SetGemAmount(4);
        Buy(c.id);
        EXPECT_EQ(*GolfInfo::Cash(), 150 + c.cash);
        EXPECT_EQ(GolfInfo::GemAmount(), 4 + c.gold);
        EXPECT_EQ(LastPopup("Popup2"), c.popup);
        EXPECT_TRUE(eng::PlayerPrefs::HasKey("noAds"));
        // The order is part of the check: the credit is sent first and the validation follows. The
        // default price of 0.99 travels as 99 hundredths.
        EXPECT_EQ(backend.calls, (std::vector<std::string>{c.backendCall, "ValidateGoogle EUR 99"}));
        // A completed purchase brings the number back to 0, while a failed one leaves it at 1.
        EXPECT_EQ(purchaser->purchaseNumber, 0);
        EXPECT_TRUE(services->store->Pending().empty()) << "the purchase is consumed";
    }
}

TEST_F(PurchaserTest, TheReceiptHasGooglePlaysShapeAndItsSignatureChecksAgainstThePublicKey) {
    Start();
    std::string received;
    backend.checkGoogleReceipt = [&](const std::string& json, const std::string& signature) {
        received = json;
        // The backend's answer is the real signature check, so the success message logged below
        // means that the signed text and the signature reached the server unchanged.
        return eng::receipt_crypto::Verify(economy_test::TestKeys().publicPem, json, signature, false);
    };
    Buy("com.ardo.cash2");
    EXPECT_TRUE(eng::Log::Contains("Validation successful!"));
    auto data = golf::JsonData::FromJson(received);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->productId, "com.ardo.cash2");
    EXPECT_EQ(data->packageName, "com.ardo.golf");
    EXPECT_EQ(data->purchaseState, 0);
    EXPECT_FALSE(data->purchaseToken.empty());
}

TEST_F(PurchaserTest, ATamperedReceiptIsRejectedByValidationWhileTheLocalCreditStays) {
    Start();
    backend.checkGoogleReceipt = [](const std::string& json, const std::string& signature) {
        return eng::receipt_crypto::Verify(economy_test::TestKeys().publicPem, json, signature, false);
    };
    // A genuine gold1 receipt rewritten to claim gold5, its signature kept.
    eng::TestStore& store = *services->store;
    store.outcome = eng::TestStore::Outcome::Succeed;
    // ProcessPurchase is called directly further down, so the mark that BuyProduct would have left
    // for a purchase under way is set by hand.
    purchaser->purchaseNumber = 1;
    eng::StorePurchase genuine;
    struct Keep : eng::StoreListener {
        std::optional<eng::StorePurchase> got;
        void OnInitialized() override {}
        void OnInitializeFailed(const std::string&) override {}
        // Keeps a copy and returns false, which leaves the purchase unconfirmed; the comma
        // expression assigns first and then yields false.
        bool ProcessPurchase(const eng::StorePurchase& p) override { return got = p, false; }
        void OnPurchaseFailed(const eng::StoreProduct&, eng::PurchaseFailureReason) override {}
    } keep;
    // A separate store with the same signing key produces the genuine receipt, so the Purchaser
    // under test never hears of that purchase. The first tick completes the initialisation, the
    // second hands the purchase over.
    eng::TestStore other(economy_test::Settings(key, eng::StorePlatform::GooglePlay).store);
    other.Initialize(&keep, Purchaser::ProductIds());
    other.Tick();
    other.InitiatePurchase("com.ardo.gold1");
    other.Tick();
    ASSERT_TRUE(keep.got);
    genuine = *keep.got;
    // The receipt is nested text: the outer JSON holds "Payload" as a string, which is JSON again
    // and holds the signed "json" as a string. Each layer is parsed on the way in and written back
    // on the way out.
    auto outer = nlohmann::json::parse(genuine.receipt);
    auto payload = nlohmann::json::parse(outer["Payload"].get<std::string>());
    std::string json = payload["json"];
    // Only the product name inside the signed text changes. The signature beside it still belongs
    // to the gold1 text, so verification has to fail.
    json.replace(json.find("gold1"), 5, "gold5");
    payload["json"] = json;
    outer["Payload"] = payload.dump();
    eng::StorePurchase tampered = genuine;
    // The product is swapped as well, because the local credit is that of gold5, 1000 bars.
    tampered.product = *store.Product("com.ardo.gold5");
    tampered.receipt = outer.dump();
    GolfInfo::SetGemAmount(0);
    // True means the purchase counts as handled, even though the validation turned it down.
    EXPECT_TRUE(purchaser->ProcessPurchase(tampered));
    EXPECT_TRUE(eng::Log::Contains("Validation failed: invalid_receipt"));
    EXPECT_EQ(GolfInfo::GemAmount(), 1000) << "the credit is not undone by the validation";
}

TEST_F(PurchaserTest, AFailedOrCancelledPurchaseOnlyLogsAndCreditsNothing) {
    Start();
    struct Case {
        eng::TestStore::Outcome outcome;
        const char* reason;
    } cases[] = {{eng::TestStore::Outcome::Fail, "PaymentDeclined"},
                 {eng::TestStore::Outcome::Cancel, "UserCancelled"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        services->store->outcome = c.outcome;
        GolfInfo::SetCash(150);
        // Taken before the purchase, so the comparison below shows that a failure raises no popup
        // of any name.
        size_t popups = PopupCount();
        Buy("com.ardo.cash1");
        // The log is not cleared between the cases, but the reason in the text differs, so each
        // case can match just its own line.
        EXPECT_TRUE(eng::Log::Contains(std::string("OnPurchaseFailed: FAIL. Product: 'com.ardo.cash1', "
                                                   "PurchaseFailureReason: ") +
                                       c.reason));
        EXPECT_EQ(*GolfInfo::Cash(), 150);
        EXPECT_EQ(PopupCount(), popups);
        EXPECT_FALSE(eng::PlayerPrefs::HasKey("noAds"));
        EXPECT_EQ(purchaser->purchaseNumber, 1) << "left as it was";
    }
    // An id the store does not know is refused with a log line.
    purchaser->BuyProduct("com.ardo.nothing");
    EXPECT_TRUE(eng::Log::Contains("BuyProductID: FAIL. Not purchasing product"));
}

TEST_F(PurchaserTest, OfflineTheCreditAndPopupHappenButNothingIsValidated) {
    Start();
    backend.loggedIn = false;
    Buy("com.ardo.cash1");
    // No balance is set in this test, so 150 is what an empty settings store reads as, and the
    // pack comes on top.
    EXPECT_EQ(*GolfInfo::Cash(), 150 + 10'000);
    EXPECT_EQ(LastPopup("Popup2").front(), "Coins Added!");
    EXPECT_FALSE(backend.Called("ValidateGoogle EUR 99"));
}

TEST_F(PurchaserTest, PricesGoToTheServerInHundredthsTruncated) {
    struct Case {
        double price;
        // 0.29 * 100 is slightly below 29 in binary floating point, so plain truncation would give
        // 28; the expected 29 shows that this error is absorbed. A real fraction is still cut off:
        // 1.005 gives 100.
        long long hundredths;
    } cases[] = {{0.99, 99}, {0.29, 29}, {14.99, 1499}, {1.005, 100}, {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(Purchaser::PriceInHundredths(c.price), c.hundredths) << c.price;
}

TEST_F(PurchaserTest, ARestoreOnTheAppStoreSetsOnlyTheNoAdsFlag) {
    Start(eng::StorePlatform::AppleAppStore);
    Buy("com.ardo.gold2");
    EXPECT_TRUE(backend.Called("ValidateApple EUR 99"));
    // On the App Store the flag is also sent to the server; the exact call list of the Google Play
    // test has no such entry.
    EXPECT_TRUE(backend.Called("UserData noAds=1"));
    EXPECT_TRUE(eng::Log::Contains("Receipt Transaction: "));
    // The purchase has just set the flag, so it is removed to show that the restore sets it again.
    eng::PlayerPrefs::DeleteKey("noAds");
    int gold = GolfInfo::GemAmount();
    purchaser->RestorePurchases();
    Frames(2);
    EXPECT_TRUE(eng::PlayerPrefs::HasKey("noAds"));
    EXPECT_EQ(GolfInfo::GemAmount(), gold);
    // The number tells the two paths apart: 1 while buying, which credits the pack, and 2 for a
    // restore, which sets the flag and leaves the gold alone.
    EXPECT_EQ(purchaser->purchaseNumber, 2);
    EXPECT_TRUE(eng::Log::Contains("RestorePurchases continuing: True"));
}

TEST_F(PurchaserTest, RestoringIsRefusedOnGooglePlay) {
    Start();
    purchaser->RestorePurchases();
    EXPECT_TRUE(eng::Log::Contains("RestorePurchases FAIL. Not supported on this platform."));
    // The refusal comes before the number is changed, so a later purchase is not taken for a
    // restore.
    EXPECT_EQ(purchaser->purchaseNumber, 0);
}

// The app dies at two moments of a purchase: before the game heard of it, and after crediting it but before the
// store consumed it. Either way, the next runs credit it exactly once.
TEST_F(PurchaserTest, APurchaseLeftPendingIsCreditedExactlyOnceAcrossRestarts) {
    // One call is one run of the app. The world, the services and the Purchaser are new each time,
    // while the settings store and the state file carry over, as they would on a device.
    auto run = [&](const std::function<void(Purchaser&, eng::TestStore&)>& during) {
        eng::World next;
        next.MakeCurrent();
        auto& s = golf::EconomyServices::Install(next, economy_test::Settings(key, eng::StorePlatform::GooglePlay),
                                                 stateFile);
        auto& p = next.CreateObject("Purchaser").AddComponent<Purchaser>();
        // Enough frames for the store to initialise and hand over whatever the state file still
        // lists as pending.
        for (int i = 0; i < 2; ++i) next.Step(1.0f / 60);
        if (during) during(p, *s.store);
        next.DestroyImmediate(&p.gameObject());
        // The run's world is destroyed on return, so the fixture's own world is made current again
        // first.
        world.MakeCurrent();
    };
    GolfInfo::SetCash(0);
    // Killed before the report: the store kept the purchase pending.
    run([&](Purchaser& p, eng::TestStore& store) {
        // The store is called directly, without BuyProduct, so the purchase mark has to be set
        // here.
        p.purchaseNumber = 1;
        store.InitiatePurchase("com.ardo.cash1");  // handed over at the next tick, which never comes
    });
    EXPECT_EQ(*GolfInfo::Cash(), 0);
    // This run's Purchaser bought nothing itself, yet it credits the 10,000 because the store
    // hands the pending purchase over.
    run({});
    EXPECT_EQ(*GolfInfo::Cash(), 10'000);
    EXPECT_TRUE(eng::Log::Contains("left pending by an earlier run"));
    run({});
    EXPECT_EQ(*GolfInfo::Cash(), 10'000) << "consumed after the credit";

    // Killed after the credit, before the store consumed it: the saved state still holds it pending.
    std::filesystem::path snapshot = dir / "snapshot.json";
    run([&](Purchaser& p, eng::TestStore& store) {
        p.BuyProduct("com.ardo.cash2");
        // Copied between the order and the tick, when the file lists the purchase as pending. The
        // tick then hands it over, and it is credited and consumed.
        std::filesystem::copy_file(stateFile, snapshot);
        store.Tick();
    });
    // The earlier 10,000 plus 50,000 for cash2.
    EXPECT_EQ(*GolfInfo::Cash(), 60'000);
    // The file goes back to the pending state while the settings keep the credit. The record that
    // stops a second credit must therefore live outside this file, as the snapshot is older than
    // the credit.
    std::filesystem::copy_file(snapshot, stateFile, std::filesystem::copy_options::overwrite_existing);
    run({});
    EXPECT_EQ(*GolfInfo::Cash(), 60'000) << "handed over again, not credited again";
    EXPECT_TRUE(eng::Log::Contains("was credited before; confirming it"));
}

TEST_F(PurchaserTest, APurchaseOnAnUnreadableBalanceStaysPendingUntilTheBalanceReads) {
    Start();
    // Text that does not parse as a number, so there is no balance to add the pack to.
    GolfInfo::SetCoinOfString("12x");
    Buy("com.ardo.cash1");
    EXPECT_EQ(GolfInfo::CoinOfString(), "12x") << "nothing written over a balance that does not read";
    // The purchase is not confirmed, so the store keeps it and the player does not lose it.
    EXPECT_EQ(services->store->Pending().size(), 1u);
    GolfInfo::SetCash(5);
    services->store->Initialize(purchaser, Purchaser::ProductIds());  // the next start hands it over again
    Frames(2);
    // The new balance of 5 plus the 10,000 of the pack, credited once the balance reads.
    EXPECT_EQ(*GolfInfo::Cash(), 10'005);
    EXPECT_TRUE(services->store->Pending().empty());
}

TEST_F(PurchaserTest, AStoreWhoseSigningKeyDoesNotReadFailsToInitialiseAndBuysNothing) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // Install uses it.
    std::ofstream(key) << "not a key";
    // Start is not used here, because it asserts that the initialisation succeeded.
    golf::EconomyServices::Install(world, economy_test::Settings(key, eng::StorePlatform::GooglePlay), stateFile);
    purchaser = &world.CreateObject("Purchaser").AddComponent<Purchaser>();
    Frames(2);
    EXPECT_FALSE(purchaser->IsInitialized());
    EXPECT_TRUE(eng::Log::Contains("OnInitializeFailed InitializationFailureReason:AppNotKnown"));
    purchaser->BuyProduct("com.ardo.cash1");
    EXPECT_TRUE(eng::Log::Contains("BuyProductID FAIL. Not initialized."));
}

}  // namespace
