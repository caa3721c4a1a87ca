#pragma once
// Delivery of UI events to handler components: on one object, or up the parent chain from it.
#include <vector>

#include "engine/core/GameObject.h"

namespace eng::ui {

template <class Handler>
std::vector<Handler*> HandlersOn(const GameObject& object) {
    std::vector<Handler*> out;
    if (!object.activeInHierarchy()) return out;
    for (auto& c : object.components())
        if (c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<Handler*>(c.get())) out.push_back(h);
    return out;
}

// The first object from start upwards with an active, enabled handler of this kind.
template <class Handler>
GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (!HandlersOn<Handler>(*o).empty()) return o;
    return nullptr;
}

// Calls every handler of this kind on the object; false when it has none.
template <class Handler, class Call>
bool Execute(GameObject* target, Call&& call) {
    if (!target) return false;
    auto handlers = HandlersOn<Handler>(*target);
    for (Handler* h : handlers) call(*h);
    return !handlers.empty();
}

// Execute on the first object up the chain that handles it; returns that object or null.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call&& call) {
    GameObject* target = GetEventHandler<Handler>(start);
    Execute<Handler>(target, call);
    return target;
}

}  // namespace eng::ui
