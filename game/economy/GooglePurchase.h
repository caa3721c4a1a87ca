#pragma once
// A Google Play receipt as the store service hands it over: the outer record, its payload, and the purchase JSON
// inside that. Only json and signature travel on, to the server's validation.
#include <cstdint>
#include <optional>
#include <string>

namespace golf {

struct JsonData {
    std::string orderId, packageName, productId;
    int64_t purchaseTime = 0;
    int purchaseState = 0;
    std::string purchaseToken;
    static std::optional<JsonData> FromJson(const std::string& text);
};

struct PayloadData {
    std::string json, signature;
    golf::JsonData JsonData;
    static std::optional<PayloadData> FromJson(const std::string& text);
};

struct GooglePurchase {
    std::string Store, TransactionID, Payload;
    golf::PayloadData PayloadData;
    // nullopt when any of the three levels is not what the store writes.
    static std::optional<GooglePurchase> FromJson(const std::string& text);
};

}  // namespace golf
