#pragma once
// The world's camera brain: picks the live virtual camera, blends between cameras and adds impulse shakes.
// The live camera is the active, enabled virtual camera of highest priority; on a tie the one activated last.
// A change of live camera blends position, rotation and lens from the view at that moment to the new camera
// over the blend for that pair (per-pair overrides, else defaultBlend). The renderer only reads CurrentView().
//
// One brain per world, created on first use by CameraBrain::Of and updated in FramePhase::Late. The first view
// after a scene load is a cut: there is nothing to blend from.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/cameras/CameraBlend.h"
#include "engine/cameras/CameraShake.h"
#include "engine/cameras/CameraView.h"

namespace eng {

class VirtualCamera;
class World;

class CameraBrain {
public:
    // The brain of this world, installed with its frame hook if it has none yet.
    static CameraBrain& Of(World& world);

    CameraBlend defaultBlend;
    // Override for switches between cameras named by their objects; an empty name matches any camera.
    void SetBlend(std::string fromCamera, std::string toCamera, CameraBlend blend);
    CameraBlend BlendBetween(const std::string& fromCamera, const std::string& toCamera) const;

    // The next change of live camera cuts instead of blending.
    void CutToNext() { hasView_ = false; }

    void Register(VirtualCamera& camera);
    void Unregister(VirtualCamera& camera);

    // One frame: update active cameras, choose the live one, advance blend and shakes.
    void Update(float dt);

    VirtualCamera* LiveCamera() const { return live_; }
    bool IsBlending() const { return blending_; }
    float BlendWeight() const;
    // The view without shake, and the view the renderer draws (shake added along the view's own axes).
    const CameraView& UnshakenView() const { return view_; }
    CameraView CurrentView() const;

    void AddShake(const CameraShake& shake) { shakes_.push_back({shake, 0}); }
    size_t ActiveShakes() const { return shakes_.size(); }

private:
    VirtualCamera* PickLive() const;

    struct RunningShake {
        CameraShake shake;
        float age;
    };
    std::vector<VirtualCamera*> cameras_;
    uint64_t activations_ = 0;
    VirtualCamera* live_ = nullptr;
    std::string liveName_;
    bool hasView_ = false;
    CameraView view_;
    bool blending_ = false;
    CameraView blendFrom_;
    CameraBlend blend_;
    float blendElapsed_ = 0;
    struct PairBlend {
        std::string from, to;
        CameraBlend blend;
    };
    std::vector<PairBlend> pairBlends_;
    std::vector<RunningShake> shakes_;
};

}  // namespace eng
