#include "app/runner/GameSetup.h"

#include "engine/core/Random.h"

namespace golf {

bool SetUpGame(eng::World& world, const AppOptions& options, std::string& error) {
    if (options.seed) eng::Random::InitState(*options.seed);
    return true;
}

void ShutDownGame(eng::World& world) {}

}  // namespace golf
