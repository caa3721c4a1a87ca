#pragma once
// Bullet callbacks for the physics world's ray casts and overlap tests: layer masks and triggers filtered,
// compound children and mesh triangles remembered. Internal to engine/physics.
#include <btBulletCollisionCommon.h>

#include <utility>
#include <vector>

namespace eng::bt {

struct QueryFilter {
    int layerMask;
    bool hitTriggers;
    bool Accept(const btBroadphaseProxy* p) const {
        if (!(p->m_collisionFilterGroup & layerMask)) return false;
        return hitTriggers || static_cast<const btCollisionObject*>(p->m_clientObject)->hasContactResponse();
    }
};

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, QueryFilter f)
        : ClosestRayResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* p) const override { return filter.Accept(p); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    QueryFilter filter;
    int part = -1;
};

struct AllRays : btCollisionWorld::AllHitsRayResultCallback {
    AllRays(const btVector3& from, const btVector3& to, QueryFilter f)
        : AllHitsRayResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* p) const override { return filter.Accept(p); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        parts.push_back(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        return AllHitsRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    QueryFilter filter;
    std::vector<int> parts;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    Overlaps(const btCollisionObject* probe, QueryFilter f) : probe(probe), filter(f) {}
    bool needsCollision(btBroadphaseProxy* p) const override { return filter.Accept(p); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() >= 0) return 0;
        bool first = w0->getCollisionObject() == probe;
        hits.push_back({first ? w1->getCollisionObject() : w0->getCollisionObject(), first ? index1 : index0});
        return 0;
    }
    const btCollisionObject* probe;
    QueryFilter filter;
    std::vector<std::pair<const btCollisionObject*, int>> hits;
};

// Bullet's ray test against convex shapes is accurate to about 1e-4 of the ray's length, so a long ray misses
// a small box's face by a centimetre. Casts again over a short stretch around the first hit on that object alone.
void RefineConvexHit(const btCollisionObject* object, const btVector3& origin, const btVector3& dir, btScalar& distance,
                     btVector3& point, btVector3& normal);

}  // namespace eng::bt
