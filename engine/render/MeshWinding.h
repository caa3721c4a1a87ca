#pragma once
// Whether a mesh can be drawn with its back faces culled: every triangle wound clockwise seen from its front (as
// Mesh documents), so that neighbours agree, the stored normals point out of the front, and a closed mesh faces
// outwards. Open meshes may face either way as a whole (a cup's wall faces in).
#include <string>

#include "engine/render/Mesh.h"

namespace eng {

// Empty for a sound mesh, otherwise the first fault found, in words. Triangles of no area are skipped; vertices
// closer than a tenth of a millimetre count as one, so meshes that repeat a vertex per triangle are judged too.
std::string WindingFault(const Mesh& mesh);

}  // namespace eng
