/*
 * Sends one key and value to the backend and leaves the outcome to two logging callbacks; the
 * caller gets no result.
 */
#include "game/economy/UserDataMirror.h"

#include "engine/core/Log.h"
#include "game/backend/BackendManager.h"

namespace golf {

void MirrorUserData(const std::string& key, const std::string& value) {
    if (!BackendManager::instance) return;
    // The key is captured by copy, so the error callback does not depend on the caller's string.
    BackendManager::instance->UpdateUserData(
        key, value, [] { eng::Log::Info("Successfully updated user data"); },
        [key](const std::string& error) { eng::Log::Error("Got error setting user data " + key + ": " + error); });
}

}  // namespace golf
