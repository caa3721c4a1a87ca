#pragma once
// Contact fixes that let a ball roll smoothly over triangle meshes, and the averaging of surface materials.
// Internal to engine/physics.
class btCollisionObjectWrapper;
class btManifoldPoint;
class btPersistentManifold;

namespace eng::bt {

// Bullet's contact-added callback: turns contacts on a mesh's internal edges to the face normal (placing the
// point under a sphere's centre) and combines the two surfaces' materials by average.
bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int partId0, int index0,
                    const btCollisionObjectWrapper* w1, int partId1, int index1);

// Bullet's continuous detection adds speculative contacts from a sweep; against a triangle mesh their normal is
// the raw edge normal, which the seam smoothing never sees, so a fast ball landing on a seam would be kicked back
// up. Such a contact of a sphere on a mesh gets the face normal and the sphere's distance from that face.
void SmoothPredictiveContacts(btPersistentManifold& manifold);

}  // namespace eng::bt
