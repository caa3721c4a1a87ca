// The deployment settings of the ad, store and survey services: the shipped file reads, and ids of the wrong form
// are refused with the reason.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/economy/Purchaser.h"
#include "game/economy/ServiceSettings.h"

namespace {

// Load gets the settings file of the source tree itself, so a broken edit to the shipped content
// fails here. The check runs from Purchaser's id list to the store products: a listed id without a
// product fails, while a product that no listed id names goes unnoticed.
TEST(ServiceSettings, TheShippedSettingsReadWithAPriceForEveryProduct) {
    std::string error;
    auto s =
        golf::ServiceSettings::Load(std::filesystem::path(GOLF_SOURCE_DIR) / "content/economy/services.json", error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->sdkKey.size(), 86u);
    for (const std::string& id : golf::Purchaser::ProductIds()) {
        auto it = std::find_if(s->store.products.begin(), s->store.products.end(),
                               [&](const eng::StoreProduct& p) { return p.id == id; });
        ASSERT_NE(it, s->store.products.end()) << id;
        EXPECT_GT(it->localizedPrice, 0) << id;
        EXPECT_FALSE(it->localizedPriceString.empty()) << id;
    }
    // A bare file name such as "k.pem" fails this line; "keys/k.pem" or an absolute path passes.
    EXPECT_TRUE(std::filesystem::path(s->store.signingKey).is_absolute() || s->store.signingKey.has_parent_path());
}

TEST(ServiceSettings, IdsOfTheWrongFormAreRefused) {
    std::string error;
    auto good = nlohmann::json::parse(R"({
        "ads": {"sdkKey": "", "interstitialAdUnitId": "0123456789abcdef", "rewardedAdUnitId": "fedcba9876543210",
                "gameId": "1234567"},
        "consent": {"privacyUrl": "https://p.invalid", "termsUrl": "https://t.invalid"},
        "store": {"platform": "GooglePlay", "packageName": "com.ardo.golf", "signingKey": "k.pem", "currency": "EUR",
                  "prices": {"com.ardo.cash1": 0.99}}})");
    // The accepted document has to pass before the refusals mean anything, because each case below
    // changes one value in a copy of it. The key has 86 characters, the length the shipped one is
    // held to.
    good["ads"]["sdkKey"] = std::string(86, 'a');
    ASSERT_TRUE(golf::ServiceSettings::FromJson(good.dump(), "/base", error)) << error;
    // The second key is 85 letters plus "_", so its length is right and only the character can be
    // refused. The game id is one digit short of the accepted seven.
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* error;
    } cases[] = {
        {"/ads/sdkKey", std::string(85, 'a'), "ads.sdkKey"},
        {"/ads/sdkKey", std::string(85, 'a') + "_", "ads.sdkKey"},
        {"/ads/interstitialAdUnitId", "0123456789ABCDEF", "ad unit ids"},
        {"/ads/gameId", "123456", "ads.gameId"},
        {"/store/platform", "Steam", "store.platform"},
        {"/store/currency", "eu", "store.currency"},
        {"/store/prices/com.ardo.cash1", 0, "store.prices.com.ardo.cash1"},
        {"/consent/termsUrl", "", "consent"},
    };
    for (const Case& c : cases) {
        nlohmann::json bad = good;
        // Dots do not separate the parts of a JSON pointer, so "com.ardo.cash1" is one key under
        // prices.
        bad[nlohmann::json::json_pointer(c.pointer)] = c.value;
        EXPECT_FALSE(golf::ServiceSettings::FromJson(bad.dump(), "/base", error)) << c.pointer;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.pointer << ": " << error;
    }
}

}  // namespace
