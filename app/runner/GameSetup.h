#pragma once
// Everything the game needs before its first frame, shared by the window and the headless runner:
// the random seed, the settings store, scenes, resources and services.
#include <string>

#include "app/runner/AppOptions.h"
#include "engine/core/World.h"

namespace golf {

bool SetUpGame(eng::World& world, const AppOptions& options, std::string& error);
void ShutDownGame(eng::World& world);

}  // namespace golf
