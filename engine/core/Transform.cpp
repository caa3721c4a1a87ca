/*
 * Stores placement relative to the parent and derives world values on demand, caching each kind
 * behind its own dirty bit. A read pulls from the parent, which refreshes its own cache first; a
 * change marks the whole branch dirty. World setters convert into the parent's space and go
 * through the local setters. Relinking also has to refresh the owners' activity flags.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace eng {

void Transform::Invalidate() {
    // A fully dirty transform has fully dirty descendants: a child's cache is only filled from its parent's.
    // Reading a world value cleans the reader's ancestors too, so a change after a read always reaches it here.
    if (dirty_ == kAll) return;
    dirty_ = kAll;
    // Counts passes from partly clean to fully dirty, so several changes with no read in between
    // count once.
    ++changes_;
    for (Transform* child : children_) child->Invalidate();
}

const Matrix4& Transform::WorldMatrix() const {
    if (dirty_ & kMatrix) {
        // Applied right to left: scale, rotation, then translation. With scale 2 and position
        // (1,0,0), the local point (1,0,0) lands at (3,0,0).
        Matrix4 local = glm::translate(Matrix4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                        glm::scale(Matrix4(1), localScale_);
        matrix_ = parent_ ? parent_->WorldMatrix() * local : local;
        dirty_ &= ~kMatrix;
    }
    return matrix_;
}

const Matrix4& Transform::worldToLocalMatrix() const {
    if (dirty_ & kInverse) {
        inverse_ = glm::inverse(WorldMatrix());
        dirty_ &= ~kInverse;
    }
    return inverse_;
}

Vector3 Transform::position() const {
    if (dirty_ & kPosition) {
        // Goes through the parent's full matrix, so its scale and rotation count: local (1,0,0)
        // under an unrotated parent at (10,0,0) with scale 2 gives (12,0,0).
        position_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
        dirty_ &= ~kPosition;
    }
    return position_;
}

Quaternion Transform::rotation() const {
    if (dirty_ & kRotation) {
        rotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
        dirty_ &= ~kRotation;
    }
    return rotation_;
}

Vector3 Transform::lossyScale() const {
    if (dirty_ & kScale) {
        // Multiplied axis by axis without regard to rotation, so it is only approximate for a
        // rotated child of an unevenly scaled parent.
        scale_ = parent_ ? parent_->lossyScale() * localScale_ : localScale_;
        dirty_ &= ~kScale;
    }
    return scale_;
}

void Transform::SetPosition(const Vector3& world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const Quaternion& world) {
    // World rotation is parent times local, so the parent's inverse must stand on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::TransformPoint(const Vector3& local) const { return Vector3(WorldMatrix() * Vector4(local, 1)); }

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1));
}

// Uses rotation alone, so position and scale have no effect and the length is kept.
Vector3 Transform::InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 dir = worldTarget - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation stays as it is.
    if (SqrMagnitude(dir) < 1e-12f) return;
    SetRotation(LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // Activity and world placement must be read before relinking, since afterwards they would be
    // worked out from the new parent.
    bool wasActive = owner_.activeInHierarchy();
    Vector3 p = position();
    Quaternion q = rotation();
    Vector3 s = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // The reads above left caches filled from the old parent; they must be dropped before anything
    // is computed under the new one.
    Invalidate();
    owner_.RefreshActive();
    if (worldPositionStays) {
        SetPosition(p);
        SetRotation(q);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
        // Divides out the parent's scale: world 6 under a parent of 2 becomes local 3. An axis
        // where the parent is 0 takes the old world scale undivided.
        SetLocalScale(
            Vector3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z));
    }
    owner_.PropagateActive(wasActive);  // moving under an inactive object deactivates
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < int(children_.size()) ? children_[index] : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // If the rest of the path fails here, the search moves on to the next sibling of the same
        // name; "a/b" tries b under each child called a.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform, so a transform counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts places among the other siblings, as this one is already out: moving A to 2
    // in A, B, C gives B, C, A.
    index = std::clamp(index, 0, int(s.size()));
    s.insert(s.begin() + index, this);
}

// The size still includes this transform, so it is one too high and the clamp brings it down to
// the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? int(parent_->children_.size()) : 0); }

// Cuts the links to the parent and to all children. Local values are kept as they are, so world
// placement may change, and activity flags are recomputed without running the activation
// callbacks.
void Transform::DetachAll() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
        Invalidate();
        owner_.RefreshActive();
    }
    for (Transform* child : children_) {
        child->parent_ = nullptr;
        child->Invalidate();
        child->owner_.RefreshActive();
    }
    children_.clear();
}

}  // namespace eng
