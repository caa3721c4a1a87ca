#pragma once
// Routes the pointer to UI handlers once per frame (FramePhase::UIEvents, after input, before physics).
// For each finger (the mouse counts as finger 0):
//   down  -> IPointerDownHandler up the chain from the topmost element; that object (or, without one, the first
//            click handler up the chain) is the pressed object; the first IDragHandler up the chain will take drags.
//   moves -> once the pointer is dragThreshold pixels from where it went down: IBeginDragHandler, then IDragHandler
//            on every frame it moves. A drag taken by another object than the pressed one releases the press.
//   up    -> IPointerUpHandler on the pressed object; IPointerClickHandler when the pointer is still over the
//            pressed object and no drag began; IDropHandler under the pointer and IEndDragHandler after a drag.
// Moves on the frame a finger lifts are delivered before the release, so a quick flick still drags.
// The mouse wheel goes to IScrollHandler under the mouse. Selection (ISelectHandler/IDeselectHandler) follows
// presses, which is how an input field gains and loses focus.
#include <map>
#include <vector>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiRaycaster.h"

namespace eng {
class World;
}

namespace eng::ui {

class EventSystem {
public:
    explicit EventSystem(World& world) : world_(world) {}

    float dragThreshold = 10;  // pixels

    // Adds the event system as a service of the world with its frame hook (and Input's hook when asked);
    // a world that has one keeps it.
    static EventSystem& Install(World& world, bool withInput = true);
    static EventSystem* Current();  // of the current world, or null

    void Process();

    // Whether a UI element takes the pointer at the mouse position (the primary finger), or at a point.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(Vector2 screenPixels) const;
    std::vector<UiRaycastHit> RaycastAll(Vector2 screenPixels) const;

    GameObject* currentSelectedGameObject() const { return selected_; }
    void SetSelectedGameObject(GameObject* object);

    // The finger's data while it is down, or null.
    const PointerEventData* Pointer(int pointerId) const;

private:
    void Forget(const GameObject& object);
    void Press(PointerEventData& p);
    void Move(PointerEventData& p);
    void Release(PointerEventData& p, bool canceled);
    void Scroll();

    World& world_;
    std::map<int, PointerEventData> pointers_;
    GameObject* selected_ = nullptr;
};

}  // namespace eng::ui
