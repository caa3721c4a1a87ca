// Store receipts: a purchase text signed by the store, checked against the title's key, package and products.
#pragma once

#include <string>

#include "config.hpp"
#include "store.hpp"

namespace golf::backend {

// The parts of a signed purchase the service checks, named as each store names them.
struct ReceiptScheme {
  const char* store;          // "google_play" or "app_store"
  Digest digest;              // Google Play signs with SHA1withRSA; the local App Store with SHA256withRSA
  const char* package_field;  // "packageName" / "bundle_id"
  const char* product_field;  // "productId" / "product_id"
  const char* token_field;    // "purchaseToken" / "transaction_id": what makes a purchase redeemable once
};

extern const ReceiptScheme kGooglePlay;
extern const ReceiptScheme kAppStore;

// Verifies `signature` (raw bytes) over `purchase_json` and checks its fields; throws ApiError when any check fails.
// Returns what to redeem; currency_code and purchase_price are filled in by the caller.
Redemption check_receipt(const ReceiptScheme& scheme, const StoreKeys& keys, const std::set<std::string>& products,
                         const std::string& purchase_json, const std::string& signature);

}  // namespace golf::backend
