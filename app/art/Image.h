#pragma once
// An RGBA8 picture made in memory: the front end's art is drawn by code, never loaded from files.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace golf::art {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // row 0 is the top row

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4, 0) {}

    void Set(int x, int y, const eng::Vector4& c);
    eng::Vector4 Get(int x, int y) const;
    void Fill(const eng::Vector4& c);
};

}  // namespace golf::art
