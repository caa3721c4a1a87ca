/*
 * Owns the game's objects, drives them frame by frame and replaces them when a scene loads. Step
 * is the spine: it advances the shared Time values, starts new components, runs the due physics
 * steps, Update, timed sequences and LateUpdate, then carries out deferred destruction and scene
 * loads. Callbacks may add or destroy things while lists are being walked, so the loops fix their
 * count up front and removed slots are nulled first and erased later. Timed sequences talk to the
 * world through currentRoutine_, on which their awaitables record what to wait for.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
World* g_current = nullptr;

// Built on first use, so scenes can be registered during static initialisation in any order. All
// worlds share it, and registering a name again replaces its builder.
std::map<std::string, World::SceneBuilder>& SceneRegistry() {
    static std::map<std::string, World::SceneBuilder> registry;
    return registry;
}

// A physics step counts as due when the accumulated time reaches it within this much, so that
// frames of exactly 0.02 s do not drift into skipped steps through rounding.
constexpr double kStepTolerance = 1e-7;
// In seconds: a wait until 1.1 is due once the clock reads 1.099999, so rounding does not cost it
// an extra frame.
constexpr double kWaitTolerance = 1e-6;
constexpr int kMaxStepsPerFrame = 17;  // maximumDeltaTime / fixedDeltaTime, rounded up
}  // namespace

// What a suspended sequence waits for. None counts as due at the next ResumeCoroutines pass.
enum class WaitKind { None, Time, Realtime, Frame, Condition };

// One started sequence. The routine owns the root frame, while leaf is the innermost suspended
// frame and the one to resume. Destroying root also destroys nested frames, because the Coroutine
// objects that own them live inside their parents' frames.
struct World::Routine {
    CoroutineId id;
    Component* owner;
    Coroutine::Handle root;
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::None;
    double until = 0;
    int64_t frame = 0;
    std::function<bool()> condition;
    // Finished or stopped, with the entry still in routines_ until ResumeCoroutines sweeps it.
    bool done = false;
    // Stopped while its code was on the call stack; Resume destroys the frame once control comes
    // back.
    bool cancelled = false;
    bool running = false;
};

// The newest world becomes the current one. Time is static, so the reset also hits the clock that
// any other existing world uses.
World::World() {
    Time::Reset();
    g_current = this;
}

World::~World() {
    // Tear everything down with callbacks, as a scene unload would.
    for (auto& r : routines_)
        if (r->root) r->root.destroy();
    // Must be emptied before objects go: DestroyNow stops coroutines by owner and would otherwise
    // destroy the same frames twice.
    routines_.clear();
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform().parent()) roots.push_back(o.get());
    // Roots are gathered first because DestroyNow erases from objects_, whole subtrees at a time.
    for (GameObject* o : roots) DestroyNow(o);
    objects_.clear();
    // Cleared last, so OnDisable and OnDestroy can still reach this world through Current() if it
    // was the current one.
    if (g_current == this) g_current = nullptr;
}

World& World::Current() {
    assert(g_current && "no world is current");
    return *g_current;
}
World* World::CurrentOrNull() { return g_current; }
void World::MakeCurrent() { g_current = this; }

// ---------------------------------------------------------------- objects

GameObject& World::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject::StructureChanged();
    GameObject& object = *objects_.back();
    object.sceneId_ = sceneId_;
    if (parent) {
        // False keeps the local values, so the new object sits at its parent's origin rather than
        // staying at the world origin.
        object.transform().SetParent(parent, false);
        object.persistent_ = parent->gameObject().persistent_;
        object.sceneId_ = parent->gameObject().sceneId_;
    }
    // Inside a build the object is queued so that EndBuild can activate its components once
    // everything is assembled.
    if (buildDepth_ > 0) buildBatch_.push_back(&object);
    return object;
}

// Only marks and queues the object; memory and callbacks wait for FlushDestroyed. Repeated calls
// are ignored through destroyPending_.
void World::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    GameObject::StructureChanged();
    pendingDestroy_.push_back(object);
}

void World::DestroyImmediate(GameObject* object) {
    if (!object) return;
    DestroyNow(object);
}

// Runs OnDisable, stops the component's sequences, then runs OnDestroy, the last only if Awake
// ever ran. During a frame the component stays allocated, since it may be destroying itself from
// its own callback, and FlushDestroyed frees it. Outside a frame it is freed before this returns.
void World::DestroyComponent(Component* component) {
    if (!component || component->destroyed_) return;
    Deactivate(component);
    StopCoroutines(component);
    if (component->awoken_) component->OnDestroy();
    component->destroyed_ = true;
    GameObject::StructureChanged();
    if (inFrame_) componentsDestroyedInFrame_ = true;
    Forget(component);
    auto& list = component->owner_->components_;
    // Keep the object alive until the frame ends if we are inside callbacks.
    if (!inFrame_) {
        list.erase(std::remove_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; }), list.end());
    }
}

// Marks the whole tree from the root down, whichever member was passed in. PerformSceneLoad tests
// parentless objects only, so flagging just a child would let it be torn down along with its root.
void World::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    std::vector<Transform*> stack{&root.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject().persistent_ = true;
        t->gameObject().sceneId_ = 0;
        for (Transform* c : t->children()) stack.push_back(c);
    }
}

// Answers the earliest created match, because objects_ is appended to on creation and erasing
// keeps the order.
GameObject* World::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->destroyPending_ && o->name() == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->destroyPending_ && o->tag() == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyPending_ && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> World::Objects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_) out.push_back(o.get());
    return out;
}

// Compares addresses only and never dereferences the argument, so it can be asked about a
// transform whose object is already gone. The set is rebuilt after a change of the structure
// version, which is why creation, marking and removal must each report one.
bool World::IsLive(const Transform* transform) const {
    if (!transform) return false;
    const auto& live = liveTransforms_.Get([&] {
        std::unordered_set<const Transform*> out;
        for (auto& o : objects_)
            if (!o->destroyPending_) out.insert(&o->transform());
        return out;
    });
    return live.count(transform) > 0;
}

void World::Register(Component* component) {
    components_.push_back(component);
    unstarted_.push_back(component);
    static_assert(Component::kFixedUpdate == 1 << kFixedList && Component::kUpdate == 1 << kUpdateList &&
                  Component::kLateUpdate == 1 << kLateList);
    // Bit p of phases_ selects list p, which the assertion above ties to the Component constants.
    // A component without its own Update is thus not visited by the Update pass.
    for (int p = 0; p < kPhaseLists; ++p)
        if (component->phases_ & (1 << p)) phaseLists_[p].push_back(component);
    if (buildDepth_ > 0) {
        // EndBuild activates the batch, including objects made before the build that gained components in it.
        GameObject* owner = component->owner_;
        if (std::find(buildBatch_.begin(), buildBatch_.end(), owner) == buildBatch_.end()) buildBatch_.push_back(owner);
        return;
    }
    if (component->owner_->activeInHierarchy()) Activate(component);
}

// Can be called repeatedly: the flags let Awake run once and OnEnable once per enabling. Each flag
// is set before its callback, so a callback that leads back here does not run a second time.
void World::Activate(Component* c) {
    if (c->destroyed_ || !c->owner_->activeInHierarchy()) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Everything is checked again because Awake may have disabled or destroyed the component or
    // deactivated its object.
    if (c->enabled_ && !c->onEnableCalled_ && !c->destroyed_ && c->owner_->activeInHierarchy()) {
        c->onEnableCalled_ = true;
        c->OnEnable();
    }
}

// Pairs with Activate: OnDisable runs only after a matching OnEnable, and the cleared flag allows
// a later OnEnable.
void World::Deactivate(Component* c) {
    if (!c->onEnableCalled_) return;
    c->onEnableCalled_ = false;
    c->OnDisable();
}

void World::BeginBuild() { ++buildDepth_; }

// Builds nest and only the outermost end activates; an end without a begin does nothing. With two
// begins, the first end lowers the depth from 2 to 1 and returns, the second reaches 0 and runs
// the batch.
void World::EndBuild() {
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // Taken out first, so a build opened by one of these Awake calls collects a batch of its own.
    auto batch = std::move(buildBatch_);
    buildBatch_.clear();
    for (GameObject* object : batch) {
        if (object->destroyPending_ || !object->activeInHierarchy()) continue;
        // Components added by another component's Awake are activated by Attach itself.
        for (size_t i = 0; i < object->components_.size(); ++i) Activate(object->components_[i].get());
    }
}

// Tears down a subtree and frees it before returning, so pointers to its objects and components
// are dangling afterwards.
void World::DestroyNow(GameObject* object) {
    // Children first, the way a hierarchy is torn down.
    auto children = object->transform().children();
    for (Transform* child : children) DestroyNow(&child->gameObject());
    // Disabling is a separate pass, so every component has had its OnDisable before the first
    // OnDestroy of this object runs.
    for (auto& c : object->components_) {
        if (c->destroyed_) continue;
        StopCoroutines(c.get());
        Deactivate(c.get());
    }
    for (auto& c : object->components_) {
        if (c->destroyed_) continue;
        if (c->awoken_) c->OnDestroy();
        c->destroyed_ = true;
        GameObject::StructureChanged();
        Forget(c.get());
    }
    // Listeners get the object while it is still allocated and attached to its parent, but its
    // components already count as destroyed and GetComponent no longer finds them.
    for (auto& [id, listener] : destroyListeners_) listener(*object);
    object->transform().DetachAll();
    // Both queues hold raw pointers and must let go before the object is freed. FlushDestroyed
    // also relies on this removal to make progress.
    pendingDestroy_.erase(std::remove(pendingDestroy_.begin(), pendingDestroy_.end(), object), pendingDestroy_.end());
    buildBatch_.erase(std::remove(buildBatch_.begin(), buildBatch_.end(), object), buildBatch_.end());
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == object; });
    if (it != objects_.end()) objects_.erase(it);
    GameObject::StructureChanged();
}

void World::FlushDestroyed() {
    // DestroyNow takes the object and any queued descendants out of the queue, so the front is
    // never stale. Objects queued by an OnDestroy are handled in the same flush.
    while (!pendingDestroy_.empty()) {
        GameObject* object = pendingDestroy_.front();
        DestroyNow(object);
    }
    // Drop components destroyed individually during the frame.
    if (componentsDestroyedInFrame_) {
        componentsDestroyedInFrame_ = false;
        for (auto& o : objects_) {
            auto& list = o->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [](auto& c) { return c->destroyed_; }), list.end());
        }
    }
    Compact();
}

// ---------------------------------------------------------------- frame loop

template <class F>
void World::ForEachLive(int phase, F&& f) {
    // Components created during the pass wait for the next frame.
    const std::vector<Component*>& list = phaseLists_[phase];
    // Indexing by a fixed count survives growth of the list, and Forget nulls slots rather than
    // shifting them, so nobody is skipped or visited twice. The state is tested just before each
    // call: a component disabled by an earlier one in the pass is left out at once.
    size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c && c->started_ && !c->destroyed_ && c->enabled_ && c->owner_->activeInHierarchy()) f(c);
    }
}

// Nulls the component's slots so that loops in progress keep their positions. Compact later erases
// them, except in unstarted_, which RunStartPass sweeps itself.
void World::Forget(Component* component) {
    auto clear = [&](std::vector<Component*>& list) {
        auto it = std::find(list.begin(), list.end(), component);
        if (it != list.end()) *it = nullptr;
    };
    clear(components_);
    if (!component->started_) clear(unstarted_);
    for (int p = 0; p < kPhaseLists; ++p)
        if (component->phases_ & (1 << p)) clear(phaseLists_[p]);
    hasNulls_ = true;
}

// Shifts entries, so it must not run while one of these lists is being walked.
void World::Compact() {
    if (!hasNulls_) return;
    hasNulls_ = false;
    std::erase(components_, nullptr);
    for (auto& list : phaseLists_) std::erase(list, nullptr);
}

void World::RunStartPass() {
    // Nothing can have become ready to start without a change of structure since the last pass began.
    if (startPassVersion_ == GameObject::StructureVersion()) return;
    // Recorded before any Start runs, so a structural change made by a Start triggers another pass
    // next time.
    startPassVersion_ = GameObject::StructureVersion();
    // Components added by a Start are in the list by then and start in this pass too.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i];
        if (!c || c->started_ || !c->awoken_ || c->destroyed_) continue;
        // Disabled or inactive components stay in unstarted_ and get their Start in a later pass,
        // after they are enabled.
        if (!c->enabled_ || !c->owner_->activeInHierarchy()) continue;
        c->started_ = true;
        c->Start();
    }
    std::erase_if(unstarted_, [](Component* c) { return !c || c->started_; });
}

// Code that reads deltaTime inside a step gets 0.02, and the frame's value is put back afterwards.
// fixedTime moves on only after the callbacks, so they see the time at which the step begins.
void World::RunFixedStep() {
    Time::inFixedTimeStep = true;
    float frameDelta = Time::deltaTime;
    Time::deltaTime = Time::fixedDeltaTime;
    ForEachLive(kFixedList, [](Component* c) { c->FixedUpdate(); });
    RunHooks(FramePhase::PhysicsStep, Time::fixedDeltaTime);
    Time::fixedTime += Time::fixedDeltaTime;
    Time::deltaTime = frameDelta;
    Time::inFixedTimeStep = false;
}

// Advances the world by one frame of real time, in seconds.
void World::Step(float frameSeconds) {
    MakeCurrent();
    inFrame_ = true;
    Time::unscaledDeltaTime = frameSeconds;
    Time::unscaledTime += frameSeconds;
    // The cap comes before the scale: a 0.5 s frame at timeScale 0.5 gives about 0.1667 s of game
    // time, while unscaledTime still grows by 0.5.
    Time::deltaTime = std::min(frameSeconds, Time::maximumDeltaTime) * Time::timeScale;
    Time::time += Time::deltaTime;
    ++Time::frameCount;

    RunHooks(FramePhase::Input, Time::deltaTime);
    RunHooks(FramePhase::UIEvents, Time::deltaTime);
    RunStartPass();

    // Leftover time carries over: a 0.05 s frame runs two steps and keeps 0.01, so the next 0.05 s
    // frame has 0.06 and runs three. Time beyond the step limit also stays for later frames.
    fixedAccumulator_ += Time::deltaTime;
    int steps = 0;
    while (fixedAccumulator_ + kStepTolerance >= Time::fixedDeltaTime && steps < kMaxStepsPerFrame) {
        RunFixedStep();
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
    }
    // A step accepted through the tolerance can leave a tiny negative remainder.
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;

    // Gives components created or enabled during physics their Start before this frame's Update;
    // it costs one comparison when nothing changed.
    RunStartPass();
    ForEachLive(kUpdateList, [](Component* c) { c->Update(); });
    ResumeCoroutines();
    ForEachLive(kLateList, [](Component* c) { c->LateUpdate(); });
    RunHooks(FramePhase::Late, Time::deltaTime);
    // Comes after the last component callback of the frame, so objects marked at any point above
    // remain valid until here.
    FlushDestroyed();
    inFrame_ = false;

    // The first eligible frame only raises progress to 0.9 and the next one loads. While
    // allowSceneActivation is false the request waits untouched.
    if (pendingAsync_ && pendingAsync_->allowSceneActivation) {
        // A background load completes on the frame after it was asked for.
        if (pendingAsync_->progress >= 0.9f) {
            // Emptying the slot first lets the new scene's code request another background load.
            auto load = std::move(pendingAsync_);
            PerformSceneLoad(load->scene);
            load->progress = 1;
            load->isDone = true;
        } else {
            pendingAsync_->progress = 0.9f;
        }
    }
    // Runs after a background load, so if both are due this scene is the one that remains.
    if (!pendingScene_.empty()) {
        std::string scene = std::move(pendingScene_);
        // The name is moved out and the slot cleared before loading, so a LoadScene call made
        // while building is kept for the next frame.
        pendingScene_.clear();
        PerformSceneLoad(scene);
    }
    RunHooks(FramePhase::Render, Time::deltaTime);
}

// Repeating the current state does nothing. Components that have had Awake are told even when
// disabled or inactive.
void World::SetApplicationPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = components_[i]; c && c->awoken_ && !c->destroyed_) c->OnApplicationPause(paused);
}

int World::AddHook(FramePhase phase, std::function<void(float)> hook) {
    hooks_.push_back(std::make_unique<Hook>(Hook{nextHookId_, phase, std::move(hook)}));
    return nextHookId_++;
}

// Outside a run the hook is erased at once. Inside one it is only stamped with the latest run
// number, because erasing would shift the entries being walked and could free the function now
// executing.
void World::RemoveHook(int id) {
    if (hookDepth_ == 0) {
        std::erase_if(hooks_, [&](auto& h) { return h->id == id; });
        return;
    }
    for (auto& h : hooks_)
        if (h->id == id && !h->removedInRun) h->removedInRun = hookRuns_;
}

int World::AddDestroyListener(std::function<void(GameObject&)> listener) {
    destroyListeners_.emplace_back(nextHookId_, std::move(listener));
    return nextHookId_++;
}

void World::RemoveDestroyListener(int id) {
    destroyListeners_.erase(
        std::remove_if(destroyListeners_.begin(), destroyListeners_.end(), [&](auto& l) { return l.first == id; }),
        destroyListeners_.end());
}

void World::RunHooks(FramePhase phase, float dt) {
    const uint64_t run = ++hookRuns_;
    struct Depth {
        World& w;
        explicit Depth(World& world) : w(world) { ++w.hookDepth_; }
        ~Depth() {
            // Only the outermost run erases stamped hooks, as outer runs still index into the
            // vector.
            if (--w.hookDepth_ == 0) std::erase_if(w.hooks_, [](auto& h) { return h->removedInRun != 0; });
        }
    } depth(*this);
    const size_t count = hooks_.size();  // hooks added by a hook wait for the next run
    for (size_t i = 0; i < count; ++i) {
        Hook* h = hooks_[i].get();
        // A removal takes effect for runs that start later. A hook stamped in run 5 is still
        // called by run 5 (5 >= 5), but a nested run 6 skips it (5 < 6).
        bool present = !h->removedInRun || h->removedInRun >= run;
        if (present && h->phase == phase) h->fn(dt);
    }
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(const std::string& name, SceneBuilder builder) { SceneRegistry()[name] = std::move(builder); }
bool World::HasScene(const std::string& name) { return SceneRegistry().count(name) > 0; }

// Takes effect near the end of Step, so the caller's objects survive the rest of the frame. The
// last name given before then wins.
void World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    pendingScene_ = name;
}

// There is one pending slot, so a newer request takes the place of an older one.
std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->scene = name;
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return load;
    }
    pendingAsync_ = load;
    return load;
}

// Replaces the scene before returning, which invalidates pointers to the old scene's objects
// unless they are persistent.
void World::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    PerformSceneLoad(name);
}

// The name must be registered, as the callers check: the lookup by index would otherwise insert an
// empty builder.
void World::PerformSceneLoad(const std::string& name) {
    std::vector<GameObject*> doomed;
    for (auto& o : objects_)
        if (!o->persistent_ && !o->transform().parent()) doomed.push_back(o.get());
    for (GameObject* o : doomed) DestroyNow(o);
    Compact();
    // Raised before the builder runs, so the objects it creates carry the new scene's id.
    ++sceneId_;
    activeScene_ = name;
    // Building as a batch holds back every Awake until the whole scene exists, so an Awake can
    // find objects created after its own.
    BeginBuild();
    SceneRegistry()[name](*this);
    EndBuild();
    // Which screen the player is on, for anyone reading the log (a support report, a test driving the window).
    Log::Info("Scene \"" + name + "\" loaded");
    // Listeners find the scene awake, but its components get their Start in the next Step.
    sceneLoaded_.Raise();
}

// ---------------------------------------------------------------- timed sequences

CoroutineId World::StartCoroutine(Component* owner, Coroutine routine) {
    auto r = std::make_unique<Routine>();
    r->id = nextRoutineId_++;
    r->owner = owner;
    r->root = routine.Release();
    if (!r->root) return 0;
    r->leaf = r->root;
    Routine& ref = *r;
    // Stored before resuming, so the sequence can be stopped by its own code. The reference stays
    // good while the vector grows because each routine is allocated separately.
    routines_.push_back(std::move(r));
    Resume(ref);
    return ref.id;
}

void World::Resume(Routine& r) {
    // A sequence may start another one, so the outer routine is restored afterwards; otherwise its
    // next wait would be recorded on the wrong routine.
    Routine* outer = currentRoutine_;
    currentRoutine_ = &r;
    r.kind = WaitKind::None;
    r.running = true;
    r.leaf.resume();
    r.running = false;
    currentRoutine_ = outer;
    // The only place where a frame that was running is destroyed, since a coroutine may be
    // destroyed only while suspended.
    if (r.done || r.cancelled) {
        if (r.root) r.root.destroy();
        r.root = {};
        r.done = true;
    }
}

// A suspended sequence is destroyed at once. One that stops itself, directly or through code it
// calls, runs on to its next suspension first. Unknown or finished ids are ignored.
void World::StopCoroutine(CoroutineId id) {
    for (auto& r : routines_) {
        if (r->id != id || r->done) continue;
        if (r->running) {
            r->cancelled = true;  // destroyed once it suspends
        } else {
            if (r->root) r->root.destroy();
            r->root = {};
            r->done = true;
        }
    }
}

void World::StopCoroutines(const Component* owner) {
    for (auto& r : routines_)
        if (r->owner == owner && !r->done) StopCoroutine(r->id);
}

size_t World::RunningCoroutines() const {
    return size_t(std::count_if(routines_.begin(), routines_.end(), [](auto& r) { return !r->done; }));
}

void World::ResumeCoroutines() {
    // Sequences started during this pass have already run to their first wait and are looked at
    // again next frame.
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        Routine& r = *routines_[i];
        if (r.done || r.running) continue;
        bool due = false;
        switch (r.kind) {
            case WaitKind::Time:
                due = Time::time + kWaitTolerance >= r.until;
                break;
            case WaitKind::Realtime:
                due = Time::unscaledTime + kWaitTolerance >= r.until;
                break;
            case WaitKind::Frame:
                due = Time::frameCount >= r.frame;
                break;
            case WaitKind::Condition:
                due = r.condition();
                break;
            case WaitKind::None:
                due = true;
                break;
        }
        if (due) Resume(r);
    }
    // Entries are erased only here, after the loop, so indices and references stay valid while
    // sequences run.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& r) { return r->done && !r->running; }),
                    routines_.end());
}

// Awaitables record what the sequence waits for on the routine being resumed.
void Wait::await_suspend(std::coroutine_handle<> h) const {
    auto* r = World::Current().currentRoutine_;
    r->leaf = h;
    r->kind = WaitKind::Time;
    r->until = Time::time + seconds;
}

void WaitRealtime::await_suspend(std::coroutine_handle<> h) const {
    auto* r = World::Current().currentRoutine_;
    r->leaf = h;
    r->kind = WaitKind::Realtime;
    r->until = Time::unscaledTime + seconds;
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const {
    auto* r = World::Current().currentRoutine_;
    r->leaf = h;
    r->kind = WaitKind::Frame;
    // A sequence that waits during Update of frame 10 gets 11 here, so the ResumeCoroutines pass
    // later in frame 10 leaves it alone.
    r->frame = Time::frameCount + 1;
}

void Until::await_suspend(std::coroutine_handle<> h) {
    auto* r = World::Current().currentRoutine_;
    r->leaf = h;
    r->kind = WaitKind::Condition;
    // Moved onto the routine, where ResumeCoroutines evaluates it once per pass without resuming
    // the sequence.
    r->condition = std::move(condition);
}

// When a nested sequence ends, control passes straight to the one awaiting it, within the same
// Resume. When the root ends, the routine is marked done and the no-op handle returns control to
// Resume, which destroys the frame.
std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (auto parent = h.promise().continuation) {
        if (auto* r = World::Current().currentRoutine_) r->leaf = parent;
        return parent;
    }
    if (auto* r = World::Current().currentRoutine_) r->done = true;
    return std::noop_coroutine();
}

// The exception is not rethrown to an awaiting sequence. Marking the routine cancelled makes
// Resume destroy the whole chain when control returns to it.
void Coroutine::promise_type::unhandled_exception() {
    Log::Error("A timed sequence ended with an exception");
    if (auto* r = World::Current().currentRoutine_) r->cancelled = true;
}

// Each frame has a single owner: the one held so far is destroyed and the source is left empty, so
// its destructor does nothing.
Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (handle_) handle_.destroy();
}

// Awaiting a sequence starts it immediately by returning its handle, and the stored continuation
// is how FinalAwaiter finds the way back.
std::coroutine_handle<> Coroutine::await_suspend(std::coroutine_handle<> parent) noexcept {
    handle_.promise().continuation = parent;
    if (auto* r = World::Current().currentRoutine_) r->leaf = handle_;
    return handle_;
}

}  // namespace eng
