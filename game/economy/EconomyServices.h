#pragma once
// The world's ad, store and survey services: the ad-mediation service, the second ad network (the fallback for
// rewarded videos), the test store and the deployment settings they were made from. Installed once per world and
// ticked after every frame's Update, so their events reach the game on the main thread, during the frame.
#include <memory>

#include "engine/services/HouseAdService.h"
#include "engine/services/TestStore.h"
#include "game/economy/ServiceSettings.h"

namespace eng {
class World;
}

namespace golf {

class EconomyServices {
public:
    // Installs them from the settings; the store keeps its state in storeStateFile.
    static EconomyServices& Install(eng::World& world, const ServiceSettings& settings,
                                    const std::filesystem::path& storeStateFile);
    // Content's services.json and the store state beside the settings store; null (logged) when the settings
    // do not read.
    static EconomyServices* InstallFromContent(eng::World& world, const std::filesystem::path& storeStateFile);
    static EconomyServices* Of(eng::World& world);

    explicit EconomyServices(const ServiceSettings& s);

    ServiceSettings settings;
    eng::HouseAdService mediation{"mediation"};
    eng::HouseAdService network{"network"};
    std::unique_ptr<eng::TestStore> store;

    void Tick(double seconds);
};

}  // namespace golf
