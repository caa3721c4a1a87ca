#pragma once
// A screen or panel shown and hidden as a whole (its object's active flag). With an animator on the object,
// Show fires showTrigger and Hide fires hideTrigger and waits hideDelay seconds before the object goes inactive,
// so the closing animation can play.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng::ui {

class View : public Component {
public:
    std::string showTrigger;
    std::string hideTrigger;
    float hideDelay = 0;
    Multicast<> onShown;
    Multicast<> onHidden;

    virtual void Show();
    virtual void Hide();
    void SetVisible(bool visible) { visible ? Show() : Hide(); }
    bool isVisible() const;  // shown, and no hide under way

private:
    Coroutine HideLater();
    CoroutineId pendingHide_ = 0;
};

}  // namespace eng::ui
