/*
 * Turns a signed purchase text into a Redemption, or throws a 400 ApiError that names the failed
 * check. One routine serves both stores, because the ReceiptScheme supplies the digest and the
 * JSON field names. Nothing is stored here, so a repeated receipt passes again; Store::redeem() is
 * what detects the repeat.
 */
#include "receipts.hpp"

#include <nlohmann/json.hpp>

#include "validate.hpp"

namespace golf::backend {

const ReceiptScheme kGooglePlay{"google_play", Digest::sha1, "packageName", "productId", "purchaseToken"};
const ReceiptScheme kAppStore{"app_store", Digest::sha256, "bundle_id", "product_id", "transaction_id"};

namespace {
ApiError invalid(const std::string& why) { return ApiError(400, "invalid_receipt", why); }

std::string string_field(const nlohmann::json& j, const char* name) {
  auto it = j.find(name);
  // A missing field, a value of another type and an empty string are refused alike.
  if (it == j.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
    throw invalid(std::string("receipt lacks ") + name);
  return it->get<std::string>();
}
}  // namespace

Redemption check_receipt(const ReceiptScheme& scheme, const StoreKeys& keys, const std::set<std::string>& products,
                         const std::string& purchase_json, const std::string& signature) {
  // The signature covers the exact bytes of the purchase text, so it is checked before the text is trusted at all.
  if (!rsa_verify(keys.key, scheme.digest, purchase_json, signature))
    throw invalid("receipt signature does not verify");
  // The false argument makes parse() return a discarded value instead of throwing, so malformed
  // text also ends as an ApiError.
  auto j = nlohmann::json::parse(purchase_json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw invalid("receipt is not a JSON object");
  if (string_field(j, scheme.package_field) != keys.package_name) throw invalid("receipt is for another app");
  Redemption r;
  r.store = scheme.store;
  r.product_id = string_field(j, scheme.product_field);
  // The id is cut to 64 bytes to bound the message.
  if (!products.count(r.product_id)) throw invalid("unknown product " + r.product_id.substr(0, 64));
  r.token = string_field(j, scheme.token_field);
  if (r.token.size() > 512) throw invalid("purchase token too long");
  // Google Play: 0 purchased, 1 cancelled, 2 pending.
  if (j.contains("purchaseState") && j["purchaseState"] != 0) throw invalid("purchase is not completed");
  return r;
}

}  // namespace golf::backend
