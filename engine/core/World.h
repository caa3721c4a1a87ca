#pragma once
// The running game: every object and component, the frame loop, scenes, timed sequences and services.
// One world is current at a time; statics such as GameObject::Find reach it through World::Current().
//
// One frame (Step): input hooks -> UI event hooks -> Start of new components -> as many fixed steps of 0.02 s as
// the frame's time calls for (FixedUpdate, then the physics hooks, which fire trigger callbacks) -> Update ->
// timed sequences -> LateUpdate -> late hooks (camera brain) -> destroyed objects removed -> pending scene load
// -> render hooks.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace eng {

class SceneLoad;

enum class FramePhase { Input, UIEvents, PhysicsStep, Late, Render };

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();
    void MakeCurrent();

    // ---- objects
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    void Destroy(GameObject* object);  // at the end of the frame
    void DestroyImmediate(GameObject* object);
    void DestroyComponent(Component* component);
    void DontDestroyOnLoad(GameObject& object);
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    std::vector<GameObject*> Objects() const;
    // Whether the transform belongs to an object of this world that is not waiting to be destroyed, so a stored
    // target pointer can be checked before use.
    bool IsLive(const Transform* transform) const;
    size_t ObjectCount() const { return objects_.size(); }
    // Components of a type in creation order, never destroyed ones. includeInactive adds those of inactive objects
    // and leaves out objects waiting to be destroyed at the end of the frame. The lists are kept until the
    // structure version changes, so asking every frame scans nothing.
    template <class T>
    T* FindObjectOfType() const {
        const std::vector<T*>& found = OfType<T>(false);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        return OfType<T>(includeInactive);
    }

    // While a build is open, Awake and OnEnable wait, so a builder can set fields first; they run in creation
    // order when the outermost build closes. Scene loads and resource instantiation open one themselves.
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // ---- frame loop
    void Step(float frameSeconds);
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    int AddHook(FramePhase phase, std::function<void(float)> hook);
    void RemoveHook(int id);
    // Told about every object just before it is freed, so holders of plain pointers can let go in time.
    int AddDestroyListener(std::function<void(GameObject&)> listener);
    void RemoveDestroyListener(int id);

    // ---- scenes
    using SceneBuilder = std::function<void(World&)>;
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static bool HasScene(const std::string& name);
    void LoadScene(const std::string& name);  // takes effect at the end of the frame
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    void LoadSceneNow(const std::string& name);  // for tools and tests, outside a frame
    const std::string& activeScene() const { return activeScene_; }
    int activeSceneId() const { return sceneId_; }
    Event& sceneLoaded() { return sceneLoaded_; }

    // ---- timed sequences
    CoroutineId StartCoroutine(Component* owner, Coroutine routine);
    void StopCoroutine(CoroutineId id);
    void StopCoroutines(const Component* owner);
    size_t RunningCoroutines() const;

    // ---- services (physics world, camera brain, UI event system, ...), one per type
    template <class T>
    T* Service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    T& AddService(std::shared_ptr<T> service) {
        T& ref = *service;
        services_[std::type_index(typeid(T))] = std::move(service);
        return ref;
    }

private:
    friend class GameObject;
    friend class Component;
    friend class Coroutine;
    friend struct Wait;
    friend struct WaitRealtime;
    friend struct NextFrame;
    friend struct Until;
    friend struct Coroutine::FinalAwaiter;
    friend struct Coroutine::promise_type;
    struct Routine;

    void Register(Component* component);
    void Activate(Component* component);
    void Deactivate(Component* component);
    void RunStartPass();
    void RunFixedStep();
    template <class F>
    void ForEachLive(int phase, F&& f);
    void Forget(Component* component);  // nulls it in every list
    void Compact();                     // drops the nulls
    void ResumeCoroutines();
    void Resume(Routine& routine);
    void FlushDestroyed();
    void DestroyNow(GameObject* object);
    void PerformSceneLoad(const std::string& name);
    void RunHooks(FramePhase phase, float dt);

    struct TypeListsBase {
        virtual ~TypeListsBase() = default;
    };
    template <class T>
    struct TypeLists : TypeListsBase {
        StructureCache<std::vector<T*>> active, all;
    };
    template <class T>
    const std::vector<T*>& OfType(bool includeInactive) const {
        auto& slot = typeLists_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<TypeLists<T>>();
        auto& lists = static_cast<TypeLists<T>&>(*slot);
        return (includeInactive ? lists.all : lists.active).Get([&] {
            std::vector<T*> out;
            for (Component* c : components_)
                if (c && !c->destroyed_ &&
                    (includeInactive ? !c->owner_->destroyPending_ : c->owner_->activeInHierarchy()))
                    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
            return out;
        });
    }

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order; null where destroyed until compacted
    std::vector<Component*> unstarted_;   // the same, only those not started yet
    // The same, only those whose class defines FixedUpdate, Update, LateUpdate (Component::Phase bits 0-2).
    enum { kFixedList, kUpdateList, kLateList, kPhaseLists };
    std::vector<Component*> phaseLists_[kPhaseLists];
    bool hasNulls_ = false;
    uint64_t startPassVersion_ = 0;  // structure version when the last start pass began
    bool componentsDestroyedInFrame_ = false;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<GameObject*> buildBatch_;
    int buildDepth_ = 0;
    double fixedAccumulator_ = 0;
    bool paused_ = false;
    bool inFrame_ = false;

    std::string activeScene_;
    int sceneId_ = 1;
    std::string pendingScene_;
    std::shared_ptr<SceneLoad> pendingAsync_;
    Event sceneLoaded_;

    std::vector<std::unique_ptr<Routine>> routines_;
    CoroutineId nextRoutineId_ = 1;
    Routine* currentRoutine_ = nullptr;

    struct Hook {
        int id;
        FramePhase phase;
        std::function<void(float)> fn;
        uint64_t removedInRun = 0;  // the latest run begun when it was removed; 0 while it is in place
    };
    // Each hook has a stable address, so a hook may add or remove hooks while it runs. A run calls the hooks
    // that were there when it began, also those removed meanwhile; removed ones are dropped once no run is left.
    std::vector<std::unique_ptr<Hook>> hooks_;
    uint64_t hookRuns_ = 0;
    int hookDepth_ = 0;
    int nextHookId_ = 1;
    std::vector<std::pair<int, std::function<void(GameObject&)>>> destroyListeners_;
    std::map<std::type_index, std::shared_ptr<void>> services_;
    mutable std::unordered_map<std::type_index, std::unique_ptr<TypeListsBase>> typeLists_;
    StructureCache<std::unordered_set<const Transform*>> liveTransforms_;
};

// A scene loading in the background; done once the new scene has been built.
class SceneLoad {
public:
    bool isDone = false;
    float progress = 0;
    bool allowSceneActivation = true;
    std::string scene;
};

}  // namespace eng
