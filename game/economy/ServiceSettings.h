#pragma once
// The deployment settings of the ad, store and survey services (content/economy/services.json): account ids and
// keys, the consent pages, the store's platform, signing key and localised prices. Each is checked for its form,
// so a wrong id is reported at start-up rather than sent to a service.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/HouseAdService.h"
#include "engine/services/TestStore.h"

namespace golf {

struct ServiceSettings {
    std::string sdkKey;                // 86 letters, digits or hyphens
    std::string interstitialAdUnitId;  // 16 lower-case hex digits
    std::string rewardedAdUnitId;      // 16 lower-case hex digits
    std::string gameId;                // 7 decimal digits
    bool testMode = true;
    eng::AdBehaviour adBehaviour;
    std::string privacyUrl, termsUrl;
    eng::TestStoreConfig store;  // stateFile left empty: the game puts it in its data folder
    bool surveyAvailable = false;

    static std::optional<ServiceSettings> FromJson(const std::string& text, const std::filesystem::path& baseDir,
                                                   std::string& error);
    static std::optional<ServiceSettings> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace golf
