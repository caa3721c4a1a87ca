#include "game/backend/BackendManager.h"

namespace golf {

BackendManager* BackendManager::instance = nullptr;

}  // namespace golf
