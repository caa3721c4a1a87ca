/*
 * Bundles the ad, store and survey services as one world service and keeps them ticking.
 * InstallFromContent reads the settings and passes them to Install, which registers the bundle and
 * hooks Tick into the late frame phase. Callers then reach it through Of, which is null until an
 * install has succeeded.
 */
#include "game/economy/EconomyServices.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/SurveyService.h"
#include "game/play/course/CourseRegistry.h"

namespace golf {

EconomyServices::EconomyServices(const ServiceSettings& s)
    : settings(s), store(std::make_unique<eng::TestStore>(s.store)) {
    mediation.behaviour = network.behaviour = s.adBehaviour;
}

EconomyServices& EconomyServices::Install(eng::World& world, const ServiceSettings& settings,
                                          const std::filesystem::path& storeStateFile) {
    // Copied because the state file must be in the settings before the constructor builds the
    // store from them.
    ServiceSettings s = settings;
    s.store.stateFile = storeStateFile;
    // Asked before AddService, since afterwards Of would find the new services and the hook would
    // not be added.
    bool first = Of(world) == nullptr;
    auto& services = world.AddService(std::make_shared<EconomyServices>(s));
    eng::SurveyService::SetAvailable(s.surveyAvailable);
    // One hook per world, ticking whichever services the world holds now, so replacing them leaves none behind.
    if (first)
        world.AddHook(eng::FramePhase::Late, [&world](float) {
            if (EconomyServices* current = Of(world)) current->Tick(eng::Time::unscaledDeltaTime);
        });
    return services;
}

EconomyServices* EconomyServices::InstallFromContent(eng::World& world, const std::filesystem::path& storeStateFile) {
    // A second call keeps the running services and ignores its storeStateFile.
    if (auto* existing = Of(world)) return existing;
    std::string error;
    auto settings = ServiceSettings::Load(FindContentDir() / "economy" / "services.json", error);
    if (!settings) {
        eng::Log::Error("EconomyServices: " + error + "; no ads and no store this run");
        return nullptr;
    }
    return &Install(world, *settings, storeStateFile);
}

EconomyServices* EconomyServices::Of(eng::World& world) { return world.Service<EconomyServices>(); }

void EconomyServices::Tick(double seconds) {
    mediation.Tick(seconds);
    network.Tick(seconds);
    store->Tick();
}

}  // namespace golf
