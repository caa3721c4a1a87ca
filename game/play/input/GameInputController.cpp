/*
 * Holds the shared input switch, off until something like GameStart turns it on.
 */
#include "game/play/input/GameInputController.h"

namespace golf {

bool GameInputController::IsEnabled = false;

}  // namespace golf
