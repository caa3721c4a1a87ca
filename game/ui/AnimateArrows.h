#pragma once
// Arrows that appear one after another when enabled (the first at once, then one every 0.5 seconds, once) and
// all disappear when disabled.
#include <vector>

#include "engine/core/Component.h"

namespace golf {

class AnimateArrows : public eng::Component {
public:
    static constexpr double kStep = 0.5;

    std::vector<eng::GameObject*> Arrows;

    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Coroutine ShowInTurn();
};

}  // namespace golf
