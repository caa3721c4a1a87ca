/*
 * Connects a component to its object and world. Most calls go through the owner, so they need one
 * to be set; message handlers are kept in the component itself.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GameObject::StructureChanged();
    // The new flag is already stored at this point; during building, or without an owner, only the
    // activation call is skipped.
    if (destroyed_ || !owner_ || owner_->world().building()) return;
    if (enabled)
        owner_->world().Activate(this);
    else
        owner_->world().Deactivate(this);
}

CoroutineId Component::StartCoroutine(Coroutine routine) {
    // A disabled component on an active object still gets its coroutine; an id of 0 means none was
    // started.
    if (!isActiveAndEnabled() && !(owner_ && owner_->activeInHierarchy())) return 0;  // inactive objects start none
    return owner_->world().StartCoroutine(this, std::move(routine));
}

void Component::StopCoroutine(CoroutineId id) { owner_->world().StopCoroutine(id); }
void Component::StopAllCoroutines() { owner_->world().StopCoroutines(this); }

void Component::OnMessage(std::string name, std::function<void()> handler) {
    messageHandlers_.emplace_back(std::move(name), std::move(handler));
}

bool Component::ReceiveMessage(std::string_view name) {
    bool handled = false;
    // Every handler with that name runs, in the order added.
    for (auto& [n, h] : messageHandlers_)
        if (n == name) {
            h();
            handled = true;
        }
    return handled;
}

}  // namespace eng
