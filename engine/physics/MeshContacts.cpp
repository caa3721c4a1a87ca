#include "engine/physics/MeshContacts.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <utility>

namespace eng::bt {
namespace {

bool IsSmoothMesh(const btCollisionObjectWrapper* w) {
    if (w->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return false;
    const btCollisionShape* root = w->getCollisionObject()->getCollisionShape();
    return root->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE &&
           static_cast<const btBvhTriangleMeshShape*>(root)->getTriangleInfoMap();
}

void SwapSides(btManifoldPoint& p) {
    std::swap(p.m_localPointA, p.m_localPointB);
    std::swap(p.m_positionWorldOnA, p.m_positionWorldOnB);
    p.m_normalWorldOnB = -p.m_normalWorldOnB;
}

// Bullet's edge fix turns the normal of a contact on a shared edge to the face normal but leaves the point where
// it was, in front of or behind the sphere's lowest point. A rolling sphere's surface moves into the ground there,
// and the solver answers with a kick. Put the point back under the centre, at the centre's distance from the face.
void PlaceUnderSphere(btManifoldPoint& cp, const btCollisionObjectWrapper* mesh,
                      const btCollisionObjectWrapper* sphere) {
    if (sphere->getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE) return;
    const btScalar r = static_cast<const btSphereShape*>(sphere->getCollisionShape())->getRadius();
    btVector3 corner;
    static_cast<const btTriangleShape*>(mesh->getCollisionShape())->getVertex(0, corner);
    const btVector3 n = cp.m_normalWorldOnB;
    const btVector3 center = sphere->getWorldTransform().getOrigin();
    const btScalar dist = (center - mesh->getWorldTransform()(corner)).dot(n) - r;
    cp.m_positionWorldOnA = center - n * r;
    cp.m_positionWorldOnB = cp.m_positionWorldOnA - n * dist;
    cp.m_distance1 = dist;
    cp.m_localPointA = sphere->getWorldTransform().invXform(cp.m_positionWorldOnA);
    cp.m_localPointB = mesh->getWorldTransform().invXform(cp.m_positionWorldOnB);
}

// Smooths a contact of `other` (body A of cp) on a mesh triangle (body B of cp).
void SmoothEdge(btManifoldPoint& cp, const btCollisionObjectWrapper* mesh, const btCollisionObjectWrapper* other,
                int partId, int index) {
    const btVector3 before = cp.m_normalWorldOnB;
    btAdjustInternalEdgeContacts(cp, mesh, other, partId, index);
    if (cp.m_normalWorldOnB != before) PlaceUnderSphere(cp, mesh, other);
}

}  // namespace

bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int partId0, int index0,
                    const btCollisionObjectWrapper* w1, int partId1, int index1) {
    // The edge fix expects the mesh as body B of the contact.
    if (IsSmoothMesh(w1)) {
        SmoothEdge(cp, w1, w0, partId1, index1);
    } else if (IsSmoothMesh(w0)) {
        SwapSides(cp);
        SmoothEdge(cp, w0, w1, partId0, index0);
        SwapSides(cp);
    }
    const btCollisionObject* a = w0->getCollisionObject();
    const btCollisionObject* b = w1->getCollisionObject();
    cp.m_combinedFriction = 0.5f * (a->getFriction() + b->getFriction());
    cp.m_combinedRestitution = 0.5f * (a->getRestitution() + b->getRestitution());
    cp.m_combinedRollingFriction = 0.5f * (a->getRollingFriction() + b->getRollingFriction());
    cp.m_combinedSpinningFriction = 0.5f * (a->getSpinningFriction() + b->getSpinningFriction());
    return true;
}

namespace {

// Finds the face normal of the mesh triangle nearest to a point (mesh-local), preferring, among triangles that
// touch it, the one facing most like `hint`.
class NearestFace : public btTriangleCallback {
public:
    NearestFace(const btVector3& point, const btVector3& hint) : point_(point), hint_(hint) {}
    void processTriangle(btVector3* t, int, int) override {
        btVector3 n = (t[1] - t[0]).cross(t[2] - t[0]);
        if (n.length2() < 1e-12f) return;
        n.normalize();
        btScalar d = std::abs((point_ - t[0]).dot(n));
        if (d > best_ + 1e-3f) return;
        if (d >= best_ - 1e-3f && std::abs(n.dot(hint_)) <= std::abs(normal_.dot(hint_))) return;
        best_ = d;
        normal_ = n.dot(hint_) < 0 ? -n : n;
        found_ = true;
    }
    bool found() const { return found_; }
    const btVector3& normal() const { return normal_; }

private:
    btVector3 point_, hint_;
    btVector3 normal_{0, 0, 0};
    btScalar best_ = BT_LARGE_FLOAT;
    bool found_ = false;
};

}  // namespace

void SmoothPredictiveContacts(btPersistentManifold& m) {
    const btCollisionObject* mover = m.getBody0();
    const btCollisionObject* mesh = m.getBody1();
    if (mesh->getCollisionShape()->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE ||
        mover->getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE)
        return;
    auto* shape = static_cast<const btBvhTriangleMeshShape*>(mesh->getCollisionShape());
    const btScalar r = static_cast<const btSphereShape*>(mover->getCollisionShape())->getRadius();
    const btTransform& meshPose = mesh->getWorldTransform();
    const btScalar swept = static_cast<const btRigidBody*>(mover)->getCcdSweptSphereRadius();
    for (int j = 0; j < m.getNumContacts(); ++j) {
        btManifoldPoint& cp = m.getContactPoint(j);
        // Bullet stores the swept sphere's centre at the moment of impact as the point on the mesh.
        btVector3 hit = cp.m_positionWorldOnB - cp.m_normalWorldOnB * swept;
        btVector3 local = meshPose.invXform(hit);
        NearestFace face(local, meshPose.getBasis().transpose() * cp.m_normalWorldOnB);
        btVector3 reach(0.02f, 0.02f, 0.02f);  // covers the mesh margin the sweep hits
        shape->processAllTriangles(&face, local - reach, local + reach);
        if (!face.found()) continue;
        btVector3 n = meshPose.getBasis() * face.normal();
        btVector3 center = mover->getWorldTransform().getOrigin();
        btScalar height = (center - hit).dot(n);
        cp.m_normalWorldOnB = n;
        cp.m_distance1 = height - r;
        cp.m_positionWorldOnB = center - n * height;
    }
}

}  // namespace eng::bt
