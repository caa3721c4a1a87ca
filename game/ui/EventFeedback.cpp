/*
 * Writes one log line with the object's name at each enabling and disabling, and changes nothing
 * else.
 */
#include "game/ui/EventFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace golf {

void EventFeedback::OnEnable() { eng::Log::Info("*** I Getting Enabled!!!: " + gameObject().name()); }
void EventFeedback::OnDisable() { eng::Log::Info("*** I am disabling!!!" + gameObject().name()); }

}  // namespace golf
