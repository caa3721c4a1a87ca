/*
 * Static lookups and creation go to the current world, while destruction and component
 * registration go to the world the object belongs to. Activity is handled in two passes:
 * RefreshActive rewrites the cached flags down the branch, then PropagateActive tells the world
 * which components to start or stop. Transform uses the same pair when an object changes parent.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {}

// Members go in reverse order of declaration, so the components are destroyed while transform_
// still exists.
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}
GameObject* GameObject::Find(std::string_view name) { return World::Current().Find(name); }
GameObject* GameObject::FindWithTag(std::string_view tag) { return World::Current().FindWithTag(tag); }
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return World::Current().FindGameObjectsWithTag(tag);
}
void GameObject::Destroy(GameObject* object) {
    if (object) object->world_.Destroy(object);
}
void GameObject::DontDestroyOnLoad(GameObject& object) { object.world_.DontDestroyOnLoad(object); }

void GameObject::RefreshActive() {
    const Transform* parent = transform_.parent();
    activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    for (Transform* child : transform_.children()) child->gameObject().RefreshActive();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Taken before the flags change; under an inactive parent it equals the new state, so no
    // component is told anything.
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    RefreshActive();  // the whole branch first: callbacks below may look at any object in it
    PropagateActive(wasActive);
}

void GameObject::PropagateActive(bool wasActive) {
    bool nowActive = activeInHierarchy();
    if (wasActive == nowActive) return;
    if (!world_.building()) {
        // Walked by index because a callback may add components, and growing the vector would
        // invalidate iterators.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->destroyed_) continue;
            if (nowActive) {
                world_.Activate(c);
            } else {
                world_.StopCoroutines(c);  // sequences end with their object's activity
                world_.Deactivate(c);
            }
        }
    }
    for (Transform* child : transform_.children()) {
        GameObject& o = child->gameObject();
        // A child switched off itself was inactive before and stays so; any other child shared
        // this object's old state, so wasActive holds for it too.
        if (o.activeSelf_) o.PropagateActive(wasActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t phases) {
    component->owner_ = this;
    component->phases_ = phases;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // Registered last, once owner, phases and the component list are in place.
    world_.Register(raw);
}

void GameObject::DestroyComponent(Component* component) { world_.DestroyComponent(component); }

void GameObject::SendMessageUpwards(std::string_view operation) {
    for (Transform* t = &transform_; t; t = t->parent()) {
        GameObject& o = t->gameObject();
        // Skips this object but keeps climbing, so an active parent still hears a message sent
        // from an inactive child.
        if (!o.activeInHierarchy()) continue;
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component* c = o.components_[i].get();
            if (!c->destroyed_ && c->enabled_) c->ReceiveMessage(operation);
        }
    }
}

}  // namespace eng
