#pragma once
// What marks the cup for the eye: a dark liner below the hole in the green and a pin with a waving flag.
#include <memory>

#include "app/render/QuadBatch3D.h"
#include "engine/render/Mesh.h"

namespace golf::render {

class SceneRenderer;

class CupDecor {
public:
    static constexpr float kCupRadius = 0.16f;
    static constexpr float kPinHeight = 1.4f;

    CupDecor();
    // `cup` is the point on the green at the cup's centre.
    void Draw(SceneRenderer& renderer, const eng::Vector3& cup, double now);
    void DrawFlag(QuadBatch3D& batch, const eng::Vector3& cup, double now) const;
    // A box the waving flag never leaves.
    static void FlagBounds(const eng::Vector3& cup, eng::Vector3& min, eng::Vector3& max);

private:
    std::shared_ptr<eng::Mesh> liner_;
    std::shared_ptr<eng::Mesh> pin_;
};

}  // namespace golf::render
