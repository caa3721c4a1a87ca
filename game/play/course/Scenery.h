#pragma once
// The decoration around a hole, one look per world theme ("Desert", "Beach", "River", "Space", "Castle"):
// a ground far below the greens and a ring of props. Purely visual: no colliders.
#include <string>

#include "engine/core/Resources.h"

namespace golf {

class Scenery {
public:
    static eng::Prefab Template(const std::string& theme);
};

}  // namespace golf
