#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/MeshWinding.h"

namespace {

using eng::Mesh;
using eng::Vector3;

// Every triangle with its own three vertices, as course meshes are built.
Mesh Unshared(const Mesh& m) {
    Mesh out;
    for (uint32_t i : m.indices) {
        out.indices.push_back(uint32_t(out.vertices.size()));
        out.vertices.push_back(m.vertices[i]);
    }
    out.RecalculateNormals();
    return out;
}

Mesh Reversed(Mesh m, size_t firstTriangle, size_t count) {
    for (size_t t = firstTriangle; t < firstTriangle + count; ++t)
        std::swap(m.indices[3 * t + 1], m.indices[3 * t + 2]);
    return m;
}

TEST(MeshWinding, SoundMeshesPassAndEachFaultIsNamed) {
    const Mesh box = *Mesh::Box({2, 1, 3});
    Mesh againstNormals = box;
    for (auto& n : againstNormals.normals) n = -n;
    Mesh insideOut = Reversed(box, 0, box.triangleCount());
    insideOut.RecalculateNormals();
    Mesh oneFlipped = Reversed(box, 4, 1);
    oneFlipped.normals.clear();  // the normals would give it away first
    Mesh badIndex = box;
    badIndex.indices[5] = uint32_t(box.vertices.size());
    Mesh loose = box;
    loose.indices.pop_back();

    struct Case {
        const char* name;
        Mesh mesh;
        const char* fault;  // a part of the message; empty for a sound mesh
    };
    const Case cases[] = {
        {"box", box, ""},
        {"sphere", *Mesh::Sphere(0.5f), ""},
        {"open cylinder", *Mesh::Cylinder(0.4f, 3), ""},
        {"grid with a hole", *Mesh::Grid(4, 4, 4, 4, [](int c, int r) { return c != 1 || r != 2; }), ""},
        {"box, a vertex per triangle", Unshared(box), ""},
        {"inside-out box", insideOut, "faces inwards"},
        {"inside-out box, a vertex per triangle", Unshared(insideOut), "faces inwards"},
        {"open cylinder turned inside out", Reversed(*Mesh::Cylinder(0.4f, 3), 0, 32), "against its normals"},
        {"box with one triangle flipped", oneFlipped, "wound opposite ways"},
        {"box with normals turned in", againstNormals, "against its normals"},
        {"index past the end", badIndex, "past the last"},
        {"index count not in threes", loose, "multiple of three"},
    };
    for (const Case& c : cases) {
        std::string fault = eng::WindingFault(c.mesh);
        if (*c.fault == 0)
            EXPECT_EQ(fault, "") << c.name;
        else
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.name << ": " << fault;
    }
}

// A tube seen from inside, like a cup's wall, is sound: an open mesh has no outside it must face.
TEST(MeshWinding, AnOpenMeshMayFaceInwardsAsAWhole) {
    Mesh tube = Reversed(*Mesh::Cylinder(0.4f, 3), 0, 32);
    tube.RecalculateNormals();
    EXPECT_EQ(eng::WindingFault(tube), "");
    EXPECT_LT(tube.normals[0].x, 0);  // the first column sits at +x and now faces the axis
}

}  // namespace
