#pragma once
// Base of every behaviour. The world calls these in a fixed order: Awake when created (or when its object first
// becomes active), OnEnable, Start once before its first frame, then per frame FixedUpdate (per physics step),
// Update and LateUpdate; OnDisable and OnDestroy on the way out.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
class World;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(Collider& other) {}
    virtual void OnApplicationPause(bool paused) {}

    // Timed sequences owned by this component; they end when it is destroyed or its object is deactivated.
    CoroutineId StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

    // Notifications sent up the parent chain by operation name (GameObject::SendMessageUpwards).
    void OnMessage(std::string name, std::function<void()> handler);
    bool ReceiveMessage(std::string_view name);

    template <class T>
    T* GetComponent() const;

    // Per-frame and physics callbacks a component's class defines; the engine does not call the others.
    enum Phase : uint8_t {
        kFixedUpdate = 1,
        kUpdate = 2,
        kLateUpdate = 4,
        kTriggerEnter = 8,
        kTriggerStay = 16,
        kTriggerExit = 32,
        kCollisionEnter = 64,
        kAllPhases = 127
    };
    bool Defines(Phase phase) const { return (phases_ & phase) != 0; }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    uint8_t phases_ = kAllPhases;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
    std::vector<std::pair<std::string, std::function<void()>>> messageHandlers_;
};

}  // namespace eng
