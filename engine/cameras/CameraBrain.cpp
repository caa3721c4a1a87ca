/*
 * Each update lets the registered cameras move, picks the live one, starts or advances a blend and
 * stores the result as the unshaken view. Shakes age separately and are added only when
 * CurrentView is read. Cameras are held as plain pointers, so each must be unregistered before it
 * is destroyed.
 */
#include "engine/cameras/CameraBrain.h"

#include <algorithm>
#include <memory>

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

CameraBrain& CameraBrain::Of(World& world) {
    if (CameraBrain* brain = world.Service<CameraBrain>()) return *brain;
    CameraBrain& brain = world.AddService(std::make_shared<CameraBrain>());
    CameraBrain* raw = &brain;  // the world owns the brain and its hook alike
    world.AddHook(FramePhase::Late, [raw](float dt) { raw->Update(dt); });
    world.sceneLoaded().Add(raw, [raw] { raw->CutToNext(); });
    return brain;
}

void CameraBrain::SetBlend(std::string fromCamera, std::string toCamera, CameraBlend blend) {
    for (auto& p : pairBlends_)
        if (p.from == fromCamera && p.to == toCamera) {
            p.blend = blend;
            return;
        }
    pairBlends_.push_back({std::move(fromCamera), std::move(toCamera), blend});
}

CameraBlend CameraBrain::BlendBetween(const std::string& fromCamera, const std::string& toCamera) const {
    // An exact pair wins over a pair with one wildcard, which wins over the default.
    const PairBlend* best = nullptr;
    // An exact pair scores 2, one wildcard 1 and two wildcards 0, so starting at -1 lets even a
    // double wildcard beat the default. Equal scores keep the pair added first.
    int bestScore = -1;
    for (auto& p : pairBlends_) {
        bool fromOk = p.from.empty() || p.from == fromCamera;
        bool toOk = p.to.empty() || p.to == toCamera;
        if (!fromOk || !toOk) continue;
        int score = int(!p.from.empty()) + int(!p.to.empty());
        if (score > bestScore) {
            best = &p;
            bestScore = score;
        }
    }
    return best ? best->blend : defaultBlend;
}

void CameraBrain::Register(VirtualCamera& camera) {
    // Registering again moves a camera to the front for priority ties without listing it twice.
    camera.activationOrder_ = ++activations_;
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void CameraBrain::Unregister(VirtualCamera& camera) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &camera), cameras_.end());
    // The name in liveName_ is kept, so the next switch can still find the blend set for leaving
    // this camera.
    if (live_ == &camera) live_ = nullptr;  // the view stays where it was until the next update
}

VirtualCamera* CameraBrain::PickLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : cameras_) {
        if (!c->isActiveAndEnabled()) continue;
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->activationOrder() > best->activationOrder()))
            best = c;
    }
    return best;
}

float CameraBrain::BlendWeight() const { return blending_ ? blend_.Weight(blendElapsed_) : 1.0f; }

void CameraBrain::Update(float dt) {
    auto cameras = cameras_;  // a camera's update may switch others on or off
    for (VirtualCamera* c : cameras) {
        // The copy may hold a camera that an earlier one's update has unregistered and perhaps
        // destroyed, so the pointer is looked up in the current list before it is used.
        if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) continue;
        c->DropDestroyedTargets();
        c->UpdateCamera(dt);
    }

    VirtualCamera* next = PickLive();
    // When no camera qualifies, the previous live one stays and is still followed, unless it was
    // unregistered.
    if (next && next != live_) {
        std::string nextName = next->gameObject().name();
        CameraBlend blend = BlendBetween(liveName_, nextName);
        // Blend from the view as it is now, so that a switch during a blend carries on smoothly.
        blending_ = hasView_ && !blend.IsCut();
        blendFrom_ = view_;
        blend_ = blend;
        // The frame of the switch has weight 0 and dt counts only from the next update. With a 0.5
        // second ease, 0.25 seconds gives t = 0.5 and weight 0.5.
        blendElapsed_ = 0;
        live_ = next;
        liveName_ = std::move(nextName);
    } else if (blending_) {
        blendElapsed_ += dt;
        if (blendElapsed_ >= blend_.time) blending_ = false;
    }

    if (live_) {
        CameraView target = live_->State();
        // The target is read afresh each frame, so a blend homes in on a moving camera, while its
        // starting view stays fixed.
        view_ = blending_ ? CameraView::Blend(blendFrom_, target, blend_.Weight(blendElapsed_)) : target;
        hasView_ = true;
    }

    for (auto& s : shakes_) s.age += dt;
    // A shake goes once its age reaches its duration, so one with duration 0 is dropped by the
    // next update.
    shakes_.erase(
        std::remove_if(shakes_.begin(), shakes_.end(), [](const RunningShake& s) { return s.age >= s.shake.duration; }),
        shakes_.end());
}

CameraView CameraBrain::CurrentView() const {
    // The offsets go into a copy. Adding them to view_ would let a blend that starts during a
    // shake keep the displacement in its starting view.
    CameraView v = view_;
    Vector3 offset{0, 0, 0};
    for (auto& s : shakes_) offset += s.shake.OffsetAt(s.age);
    v.position += v.rotation * offset;
    return v;
}

}  // namespace eng
