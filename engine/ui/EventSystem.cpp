/*
 * Turns the frame's touches and wheel movement into calls on UI handler components. Process runs
 * as a world hook: it refreshes each touch's stored PointerEventData, finds the topmost element,
 * then goes through Press, Move or Release. Press decides which objects own the press and the
 * drag, and the later steps keep using those stored targets even when the pointer has moved
 * elsewhere. Forget, called when an object is destroyed, clears those targets, and the delivery
 * functions accept the null it leaves.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"

namespace eng::ui {

EventSystem& EventSystem::Install(World& world, bool withInput) {
    if (withInput) Input::Install(world);
    if (EventSystem* existing = world.Service<EventSystem>()) return *existing;
    EventSystem& es = world.AddService(std::make_shared<EventSystem>(world));
    world.AddHook(FramePhase::UIEvents, [&es](float) { es.Process(); });
    world.AddDestroyListener([&es](GameObject& object) { es.Forget(object); });
    return es;
}

EventSystem* EventSystem::Current() {
    World* w = World::CurrentOrNull();
    return w ? w->Service<EventSystem>() : nullptr;
}

std::vector<UiRaycastHit> EventSystem::RaycastAll(Vector2 screenPixels) const {
    return UiRaycaster::RaycastAll(world_, screenPixels);
}

bool EventSystem::IsPointerOverGameObject(Vector2 screenPixels) const {
    return UiRaycaster::Topmost(world_, screenPixels) != nullptr;
}

bool EventSystem::IsPointerOverGameObject() const { return IsPointerOverGameObject(Input::mousePosition()); }

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (object == selected_) return;
    GameObject* old = selected_;
    // The new selection is stored before the callbacks run, so a handler that selects the same
    // object again returns at once instead of recursing.
    selected_ = object;
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

// Stored pointers are let go of as their object is freed, before its memory can hold another object.
void EventSystem::Forget(const GameObject& object) {
    auto drop = [&](GameObject*& o) {
        if (o == &object) o = nullptr;
    };
    for (auto& [id, p] : pointers_) {
        drop(p.pointerCurrentRaycast);
        drop(p.pointerPressRaycast);
        drop(p.pointerPress);
        drop(p.pointerDrag);
    }
    drop(selected_);
}

void EventSystem::Process() {
    for (const Touch& t : Input::frame().touches) {
        PointerEventData& p = pointers_[t.fingerId];
        if (t.phase == TouchPhase::Began) p = PointerEventData{};
        p.pointerId = t.fingerId;
        // Must run before position is overwritten: a finger going from (100, 50) to (104, 53)
        // gives (4, 3). A new touch has just been reset to the origin, so its delta is forced to
        // zero.
        p.delta = t.phase == TouchPhase::Began ? Vector2{0, 0} : t.position - p.position;
        p.position = t.position;
        p.used = false;
        p.pointerCurrentRaycast = UiRaycaster::Topmost(world_, t.position);
        if (t.phase == TouchPhase::Began) {
            Press(p);
            continue;
        }
        Move(p);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            Release(p, t.phase == TouchPhase::Canceled);
            pointers_.erase(t.fingerId);
        }
    }
    Scroll();
}

void EventSystem::Press(PointerEventData& p) {
    GameObject* over = p.pointerCurrentRaycast;
    p.pressPosition = p.position;
    p.pointerPressRaycast = over;
    p.eligibleForClick = true;
    p.dragging = false;
    SetSelectedGameObject(GetEventHandler<ISelectHandler>(over));
    GameObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    p.pointerPress = pressed ? pressed : GetEventHandler<IPointerClickHandler>(over);
    p.pointerDrag = GetEventHandler<IDragHandler>(over);
}

void EventSystem::Move(PointerEventData& p) {
    if (!p.pointerDrag || p.delta == Vector2{0, 0}) return;
    // Measured in a straight line from the press point: with the default of 10, an offset of (6,
    // 8) is just enough.
    if (!p.dragging && glm::length(p.position - p.pressPosition) >= dragThreshold) {
        p.dragging = true;
        p.eligibleForClick = false;
        Execute<IBeginDragHandler>(p.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        if (p.pointerPress && p.pointerPress != p.pointerDrag) {
            Execute<IPointerUpHandler>(p.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
            // Cleared so that Release does not send this object a second OnPointerUp.
            p.pointerPress = nullptr;
        }
    }
    if (p.dragging) Execute<IDragHandler>(p.pointerDrag, [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::Release(PointerEventData& p, bool canceled) {
    GameObject* over = p.pointerCurrentRaycast;
    Execute<IPointerUpHandler>(p.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    // Comparing click handlers rather than raw hits lets a pointer slide between two children of
    // one button and still click.
    if (!canceled && p.eligibleForClick && p.pointerPress &&
        GetEventHandler<IPointerClickHandler>(over) == p.pointerPress)
        Execute<IPointerClickHandler>(p.pointerPress, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    if (p.dragging) {
        // The drop is delivered while dragging and pointerDrag are still set, so the receiver can
        // tell what was dropped; a cancelled touch ends its drag without one.
        if (!canceled) ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(p); });
        Execute<IEndDragHandler>(p.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    }
    p.pointerPress = nullptr;
    p.pointerDrag = nullptr;
    p.dragging = false;
}

void EventSystem::Scroll() {
    Vector2 delta = Input::mouseScrollDelta();
    if (delta == Vector2{0, 0}) return;
    PointerEventData p;
    p.position = p.pressPosition = Input::mousePosition();
    p.scrollDelta = delta;
    p.pointerCurrentRaycast = UiRaycaster::Topmost(world_, p.position);
    ExecuteHierarchy<IScrollHandler>(p.pointerCurrentRaycast, [&](IScrollHandler& h) { h.OnScroll(p); });
}

}  // namespace eng::ui
