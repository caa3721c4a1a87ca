/*
 * Unpacks a store receipt whose levels are JSON texts held as strings inside one another.
 * GooglePurchase parses the outer record, PayloadData its payload and JsonData the purchase
 * itself, and a failure at an inner level makes the outer ones nullopt too.
 */
#include "game/economy/GooglePurchase.h"

#include <nlohmann/json.hpp>

namespace golf {
namespace {

// Parsing runs with exceptions off, so malformed text yields a discarded value, which is not an
// object either; one test covers both cases.
std::optional<nlohmann::json> Object(const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    return j;
}

// Leaves the target untouched on failure, so callers may ignore the result for optional fields.
bool Text(const nlohmann::json& j, const char* name, std::string& into) {
    auto it = j.find(name);
    if (it == j.end() || !it->is_string()) return false;
    into = it->get<std::string>();
    return true;
}

}  // namespace

std::optional<JsonData> JsonData::FromJson(const std::string& text) {
    auto j = Object(text);
    JsonData d;
    // The test of j must stay first, because the later operands dereference it.
    if (!j || !Text(*j, "productId", d.productId) || !Text(*j, "purchaseToken", d.purchaseToken)) return std::nullopt;
    Text(*j, "orderId", d.orderId);
    Text(*j, "packageName", d.packageName);
    if (auto t = j->find("purchaseTime"); t != j->end() && t->is_number_integer()) d.purchaseTime = t->get<int64_t>();
    if (auto s = j->find("purchaseState"); s != j->end() && s->is_number_integer()) d.purchaseState = s->get<int>();
    return d;
}

std::optional<PayloadData> PayloadData::FromJson(const std::string& text) {
    auto j = Object(text);
    PayloadData p;
    if (!j || !Text(*j, "json", p.json) || !Text(*j, "signature", p.signature)) return std::nullopt;
    // The golf:: prefix is needed because the member JsonData hides the type of the same name
    // here.
    auto inner = golf::JsonData::FromJson(p.json);
    if (!inner) return std::nullopt;
    p.JsonData = *inner;
    return p;
}

std::optional<GooglePurchase> GooglePurchase::FromJson(const std::string& text) {
    auto j = Object(text);
    GooglePurchase g;
    if (!j || !Text(*j, "Store", g.Store) || !Text(*j, "Payload", g.Payload)) return std::nullopt;
    Text(*j, "TransactionID", g.TransactionID);
    auto payload = golf::PayloadData::FromJson(g.Payload);
    if (!payload) return std::nullopt;
    g.PayloadData = *payload;
    return g;
}

}  // namespace golf
