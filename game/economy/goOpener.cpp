/*
 * Switches goOpen on when asked and off when this component is disabled, so the object does not
 * stay shown without its opener.
 */
#include "game/economy/goOpener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace golf {

void goOpener::OpenObject() {
    if (goOpen) goOpen->SetActive(true);
    eng::Log::Info("We opened Object");
}

void goOpener::OnDisable() {
    if (goOpen) goOpen->SetActive(false);
    eng::Log::Info("We closed Object");
}

}  // namespace golf
