/*
 * Turns the services JSON into a ServiceSettings value, or into an error that names the offending
 * field. Load reads the file and passes its folder to FromJson, which goes through the ads,
 * consent, store and survey sections in turn. The first failed check ends the parse, so a caller
 * never gets half-filled settings.
 */
#include "game/economy/ServiceSettings.h"

#include <cctype>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "game/economy/ContentFile.h"

namespace golf {
namespace {

// The length must match exactly. Characters are read as unsigned char because the cctype functions
// are undefined for negative values, which a plain char can hold for non-ASCII text.
bool AllOf(const std::string& s, size_t length, int (*ok)(int)) {
    if (s.size() != length) return false;
    for (unsigned char c : s)
        if (!ok(c)) return false;
    return true;
}
int KeyChar(int c) { return std::isalnum(c) || c == '-'; }
int LowerHex(int c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); }
int Digit(int c) { return std::isdigit(c); }

// "14.99" in the store's currency, with a decimal comma where the locale writes one.
std::string LocalPrice(double price, const std::string& currency, bool decimalComma) {
    // The comma is swapped in before the currency is added, and the currency decides the layout:
    // 14.99 becomes "14,99 €" for EUR with a decimal comma, "$14.99" for USD without one, and
    // "14.99 GBP" for a currency with no symbol here.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", price);
    std::string s = text;
    if (decimalComma)
        for (char& c : s)
            if (c == '.') c = ',';
    return currency == "EUR" ? s + " €" : currency == "USD" ? "$" + s : s + " " + currency;
}

}  // namespace

std::optional<ServiceSettings> ServiceSettings::FromJson(const std::string& text, const std::filesystem::path& baseDir,
                                                         std::string& error) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return error = "not a JSON object", std::nullopt;
    // A section left out is read as an empty object, so its required fields fail their own checks
    // below with a specific message, while optional ones take their defaults.
    const auto ads = j.value("ads", nlohmann::json::object()), consent = j.value("consent", nlohmann::json::object()),
               store = j.value("store", nlohmann::json::object());
    ServiceSettings s;
    s.sdkKey = ads.value("sdkKey", "");
    s.interstitialAdUnitId = ads.value("interstitialAdUnitId", "");
    s.rewardedAdUnitId = ads.value("rewardedAdUnitId", "");
    s.gameId = ads.value("gameId", "");
    // Test mode stays on unless the file turns it off explicitly.
    s.testMode = ads.value("testMode", true);
    if (!AllOf(s.sdkKey, 86, KeyChar))
        return error = "ads.sdkKey: expected 86 letters, digits or hyphens", std::nullopt;
    if (!AllOf(s.interstitialAdUnitId, 16, LowerHex) || !AllOf(s.rewardedAdUnitId, 16, LowerHex))
        return error = "ads: the ad unit ids are 16 lower-case hexadecimal digits", std::nullopt;
    if (!AllOf(s.gameId, 7, Digit)) return error = "ads.gameId: expected 7 decimal digits", std::nullopt;
    // Each fallback is the value AdBehaviour already holds, so the file needs to list only the
    // timings it changes.
    s.adBehaviour.loadSeconds = ads.value("loadSeconds", s.adBehaviour.loadSeconds);
    s.adBehaviour.adSeconds = ads.value("adSeconds", s.adBehaviour.adSeconds);
    s.adBehaviour.fillRate = ads.value("fillRate", s.adBehaviour.fillRate);
    s.privacyUrl = consent.value("privacyUrl", "");
    s.termsUrl = consent.value("termsUrl", "");
    if (s.privacyUrl.empty() || s.termsUrl.empty())
        return error = "consent: privacyUrl and termsUrl are needed", std::nullopt;

    // A missing platform means Google Play, but a misspelt one is an error rather than falling
    // back to it.
    std::string platform = store.value("platform", "GooglePlay");
    if (platform != "GooglePlay" && platform != "AppleAppStore")
        return error = "store.platform: GooglePlay or AppleAppStore", std::nullopt;
    s.store.platform = platform == "GooglePlay" ? eng::StorePlatform::GooglePlay : eng::StorePlatform::AppleAppStore;
    s.store.packageName = store.value("packageName", "");
    std::string key = store.value("signingKey", "");
    if (s.store.packageName.empty() || key.empty())
        return error = "store: packageName and signingKey are needed", std::nullopt;
    // A relative key path is resolved against baseDir; an absolute one replaces baseDir, as the
    // path operator / does.
    s.store.signingKey = baseDir / key;
    std::string currency = store.value("currency", "");
    if (!AllOf(currency, 3, std::isupper)) return error = "store.currency: three upper-case letters", std::nullopt;
    bool comma = store.value("decimalComma", false);
    // Kept in a named variable because items() only refers to the object it iterates, and a
    // temporary would be gone before the loop ran. With no prices given, the product list stays
    // empty and the settings are still accepted.
    const nlohmann::json prices = store.value("prices", nlohmann::json::object());
    for (const auto& [id, price] : prices.items()) {
        if (!price.is_number() || price.get<double>() <= 0)
            return error = "store.prices." + id + ": expected a price above 0", std::nullopt;
        double p = price.get<double>();
        s.store.products.push_back({id, p, currency, LocalPrice(p, currency, comma), true});
    }
    s.surveyAvailable = j.value("survey", nlohmann::json::object()).value("available", false);
    return s;
}

std::optional<ServiceSettings> ServiceSettings::Load(const std::filesystem::path& file, std::string& error) {
    // The parser passed on takes only the text and the error, so the lambda adds the settings
    // file's own folder, from which the signing key is then found.
    return ParseContentFile(
        file, error, [&](const std::string& text, std::string& e) { return FromJson(text, file.parent_path(), e); });
}

}  // namespace golf
