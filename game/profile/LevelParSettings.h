#pragma once
// Writes the par table into the settings store, one "{World}{Map}_{Hole}Par" key per hole, maps in the table's own
// order. Meant to be bound to a control; nothing in the game reads the keys back (play uses each course's par).
#include "engine/core/Component.h"

namespace golf {

class LevelCatalogue;

class LevelParSettings : public eng::Component {
public:
    const LevelCatalogue* catalogue = nullptr;  // wired in the scene; without it nothing is written

    void SetParTable();
};

}  // namespace golf
