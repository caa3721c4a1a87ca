#pragma once
// One-time first-hole tutorial of single-player play: shows the popup "BeginningTut" the first time a level that
// carries it starts, and marks it shown before showing, so an interrupted tutorial is not offered again.
#include "engine/core/Component.h"

namespace golf {

class FirstHoleTut : public eng::Component {
public:
    static constexpr const char* PopUpOne = "BeginningTut";
    static constexpr const char* ShownKey = "tutOver";

    void Start() override;
};

}  // namespace golf
