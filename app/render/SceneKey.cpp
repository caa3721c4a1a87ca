/*
 * Flattens what is added into two lists compared element by element, so callers must add in the
 * same order each time.
 */
#include "app/render/SceneKey.h"

#include <bit>

namespace golf::render {

void SceneKey::Clear() {
    words_.clear();
    names_.clear();
}

void SceneKey::Add(float v) { words_.push_back(std::bit_cast<std::uint32_t>(v)); }

void SceneKey::Add(const eng::Vector3& v) {
    for (int i = 0; i < 3; ++i) Add(v[i]);
}

void SceneKey::Add(const eng::Vector4& v) {
    for (int i = 0; i < 4; ++i) Add(v[i]);
}

void SceneKey::Add(const eng::Matrix4& m) {
    for (int i = 0; i < 4; ++i) Add(eng::Vector4(m[i]));
}

// Only the address counts: changes inside the thing go unnoticed unless its values are added too.
void SceneKey::Add(const void* thing) { words_.push_back(reinterpret_cast<std::uintptr_t>(thing)); }

void SceneKey::Add(const std::string& name) { names_.push_back(name); }

}  // namespace golf::render
