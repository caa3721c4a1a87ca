#pragma once
// Turns the stroke counts an earlier version stored per hole ("River1_1Score") into map stars, walking the
// catalogue from level 1 and stopping at the first hole without a score. Meant to be bound to a control; running
// it again changes nothing, as the map keeps the better count.
#include "engine/core/Component.h"

namespace golf {

class LevelCatalogue;
struct LevelEntry;

class PrefToMap : public eng::Component {
public:
    const LevelCatalogue* catalogue = nullptr;  // wired in the scene; without it nothing is converted

    void UpdateScore();
    // Stars for a score on that hole: below par 3, at par 2, above 1; on a one-shot hole 1 stroke is 3 and more
    // are 1. A one-shot score of 0 or less earns nothing (0).
    static int StarsFor(const LevelEntry& level, int score);
};

}  // namespace golf
