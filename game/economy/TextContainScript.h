#pragma once
// The currency counter bar: the cash and gold counters with the change just made beside each. Callers store the
// new balance first, then call UpdateText; the bar never reads the balances between these calls.
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Animator;
namespace ui {
class Text;
}
}  // namespace eng

namespace golf {

class TextContainScript : public eng::Component {
public:
    static TextContainScript* Instance;  // the last one created

    eng::ui::Text* coinText = nullptr;
    eng::ui::Text* coinDeltaText = nullptr;
    eng::ui::Text* goldText = nullptr;
    eng::ui::Text* goldDeltaText = nullptr;
    eng::Animator* coinDelta = nullptr;
    eng::Animator* goldDelta = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    // textType "coin" or "gem"; any other does nothing.
    void UpdateText(long long amount, const std::string& textType);

    // The bar of the current scene, when there is one.
    static void Update(long long amount, const std::string& textType) {
        if (Instance) Instance->UpdateText(amount, textType);
    }
};

}  // namespace golf
