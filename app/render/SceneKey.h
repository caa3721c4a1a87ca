#pragma once
// Everything a frame of the 3D scene is drawn from, but the time and the camera's pose: the lens, the sky, each
// mesh with its placement and material, the ball's shadow. Two frames with equal keys seen from the same pose
// differ only where time moves things (the flag, particles), so a frame drawn over the last one need only redraw
// there.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace golf::render {

class SceneKey {
public:
    void Clear();
    void Add(float v);
    void Add(const eng::Vector3& v);
    void Add(const eng::Vector4& v);
    void Add(const eng::Matrix4& m);
    void Add(const void* thing);
    void Add(const std::string& name);

    bool operator==(const SceneKey& other) const = default;

private:
    std::vector<std::uint64_t> words_;  // numbers by their bits: -0 and 0 differ, which only costs a redraw
    std::vector<std::string> names_;
};

}  // namespace golf::render
