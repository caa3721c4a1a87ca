#pragma once
// One-time notice on hole-in-one levels of single-player play, in the popup "Popup1"; marked shown before showing.
#include "engine/core/Component.h"

namespace golf {

class HoleInOneTut : public eng::Component {
public:
    static constexpr const char* PopUpOne = "Popup1";
    static constexpr const char* Title = "Hole In One!";
    static constexpr const char* Body = "This is a Hole 'n One Level and Must Be Completed in One Shot.";
    static constexpr const char* ShownKey = "tutOver1";

    void Start() override;
};

}  // namespace golf
