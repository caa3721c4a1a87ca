#pragma once
// An oriented box of the given size, scaled by the transform.
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);
    Vector3 center() const override { return center_; }
    void SetCenter(const Vector3& center);

protected:
    std::shared_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Bounds LocalBounds(const Vector3& scale) const override;

private:
    Vector3 size_{1, 1, 1};
    Vector3 center_{0, 0, 0};
};

}  // namespace eng
