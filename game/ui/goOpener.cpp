#include "game/ui/goOpener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace golf {

void goOpener::OpenObject() {
    if (goOpen) goOpen->SetActive(true);
    eng::Log::Info("We opened Object");
}

void goOpener::OnDisable() {
    // On a scene change the target may be going (or gone) with the opener: only a live one is hidden.
    if (goOpen && world().IsLive(&goOpen->transform())) goOpen->SetActive(false);
    eng::Log::Info("We closed Object");
}

}  // namespace golf
