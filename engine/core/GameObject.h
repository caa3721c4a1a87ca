#pragma once
// A named object in a scene: tag, layer, active flag, a transform and its components.
// Objects are owned by the world; Destroy takes effect at the end of the frame.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class World;

// The callbacks T defines itself or through a base other than Component, read from the member's type: &T::Update is
// a member of Component only when no class in between declares one. Anything unclear counts as defined.
#define GOLF_PHASE_OF(T, name, bit, ...)                                                                        \
    if constexpr (!requires { requires std::is_same_v<decltype(&T::name), void (Component::*)(__VA_ARGS__)>; }) \
        phases |= Component::bit;
template <class T>
constexpr uint8_t PhasesOf() {
    uint8_t phases = 0;
    GOLF_PHASE_OF(T, FixedUpdate, kFixedUpdate)
    GOLF_PHASE_OF(T, Update, kUpdate)
    GOLF_PHASE_OF(T, LateUpdate, kLateUpdate)
    GOLF_PHASE_OF(T, OnTriggerEnter, kTriggerEnter, Collider&)
    GOLF_PHASE_OF(T, OnTriggerStay, kTriggerStay, Collider&)
    GOLF_PHASE_OF(T, OnTriggerExit, kTriggerExit, Collider&)
    GOLF_PHASE_OF(T, OnCollisionEnter, kCollisionEnter, Collider&)
    return phases;
}
#undef GOLF_PHASE_OF

class GameObject {
public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Creates an object in the current world's active scene (or in the scene being built).
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    static GameObject* Find(std::string_view name);  // active objects only, as the game expects
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static void Destroy(GameObject* object);
    static void DontDestroyOnLoad(GameObject& object);

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) {
        if (layer != layer_) ++layerVersion_;
        layer_ = layer;
    }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool persistent() const { return persistent_; }
    bool destroyed() const { return destroyPending_; }
    int sceneId() const { return sceneId_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned), PhasesOf<T>());
        return ref;
    }
    // Sets fields before Awake runs, the way values tuned in a scene are in place before creation.
    template <class T, class Init>
    T& AddComponentWith(Init&& init) {
        auto owned = std::make_unique<T>();
        init(*owned);
        T& ref = *owned;
        Attach(std::move(owned), PhasesOf<T>());
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
        return out;
    }
    // Searches this object and its descendants, depth first. Inactive children only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    void DestroyComponent(Component* component);

    // Calls the named operation on every component of this object and each of its ancestors that handles it.
    void SendMessageUpwards(std::string_view operation);

    // Changes whenever a component is added, enabled, disabled or destroyed, or an object is activated,
    // deactivated, moved in the hierarchy or marked for destruction, in any world; lookups of components may be
    // cached against it.
    static uint64_t StructureVersion() { return structureVersion_; }
    static void StructureChanged() { ++structureVersion_; }
    // Changes whenever an object's layer changes, in any world.
    static uint64_t LayerVersion() { return layerVersion_; }

private:
    friend class World;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component, uint8_t phases);
    void PropagateActive(bool wasActive);
    // Recomputes the cached activeInHierarchy of this object and its descendants from the parent's.
    void RefreshActive();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.children()) child->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    static inline uint64_t structureVersion_ = 1;
    static inline uint64_t layerVersion_ = 1;
    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroyPending_ = false;
    int sceneId_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

// A value computed from which components exist where, recomputed after any change to that.
template <class T>
class StructureCache {
public:
    template <class F>
    const T& Get(F&& compute) const {
        if (version_ != GameObject::StructureVersion()) {
            value_ = compute();
            version_ = GameObject::StructureVersion();
        }
        return value_;
    }

private:
    mutable uint64_t version_ = 0;
    mutable T value_{};
};

}  // namespace eng
