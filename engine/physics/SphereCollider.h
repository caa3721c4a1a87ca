#pragma once
// A sphere; its radius scales with the largest absolute component of the transform's scale.
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    Vector3 center() const override { return center_; }
    void SetCenter(const Vector3& center);

protected:
    std::shared_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Bounds LocalBounds(const Vector3& scale) const override;

private:
    float radius_ = 0.5f;
    Vector3 center_{0, 0, 0};
};

}  // namespace eng
