#pragma once
// The map screen's level check: run once when the map opens.
#include "game/economy/LevelCheck.h"

namespace golf {

class LevelProgressControllerMap : public LevelCheck {
public:
    void Start() override { RecalculateLevel(); }
};

}  // namespace golf
