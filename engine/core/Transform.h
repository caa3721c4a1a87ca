#pragma once
// Position, rotation and scale of a game object, local to its parent.
// World values are cached and recomputed on demand: every change to a local value or to the parent marks this
// transform and all its descendants dirty.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    // Grows whenever this transform's world values may have changed (its own or an ancestor's change, a new
    // parent), at least once between two reads of any world value; readers compare it to skip unchanged work.
    uint64_t changes() const { return changes_; }

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    // Writing the value a transform already holds (followers and rigs do, every frame once settled) leaves its
    // cached world values and those of its children valid.
    void SetLocalPosition(const Vector3& p) { Write(localPosition_, p); }
    void SetLocalRotation(const Quaternion& q) { Write(localRotation_, q); }
    void SetLocalScale(const Vector3& s) { Write(localScale_, s); }
    Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Euler(e)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& world);
    void SetRotation(const Quaternion& world);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Euler(e)); }

    Vector3 forward() const { return rotation() * vec3::forward; }
    Vector3 right() const { return rotation() * vec3::right; }
    Vector3 up() const { return rotation() * vec3::up; }

    Matrix4 localToWorldMatrix() const { return WorldMatrix(); }
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const;

    void Translate(const Vector3& worldDelta) { SetPosition(position() + worldDelta); }
    // Rotates by Euler angles in local space (about z, then x, then y).
    void Rotate(const Vector3& eulerDegrees) { SetLocalRotation(localRotation_ * Euler(eulerDegrees)); }
    void RotateWorld(const Vector3& eulerDegrees) { SetRotation(Euler(eulerDegrees) * rotation()); }
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = vec3::up);

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    Transform* GetChild(int index) const;
    // Direct child by name, or a path "a/b/c" through children.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    Transform& root();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

private:
    friend class GameObject;
    friend class World;
    void DetachAll();
    void Invalidate();
    // Compared bit for bit: a write that only flips a zero's sign still counts as one.
    template <class T>
    void Write(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        Invalidate();
    }
    const Matrix4& WorldMatrix() const;
    const Matrix4& worldToLocalMatrix() const;

    // Which cached world values are stale.
    enum : uint8_t { kMatrix = 1, kInverse = 2, kPosition = 4, kRotation = 8, kScale = 16, kAll = 31 };

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    mutable uint8_t dirty_ = kAll;
    uint64_t changes_ = 1;
    mutable Matrix4 matrix_{1};
    mutable Matrix4 inverse_{1};
    mutable Vector3 position_{0, 0, 0};
    mutable Quaternion rotation_{1, 0, 0, 0};
    mutable Vector3 scale_{1, 1, 1};
};

}  // namespace eng
