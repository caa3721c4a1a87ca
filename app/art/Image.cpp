/*
 * Converts between float colours and the image's four bytes per pixel, stored row by row.
 */
#include "app/art/Image.h"

#include <algorithm>

namespace golf::art {

namespace {
// Adding 0.5 rounds to nearest: 0.5 becomes 128, and 1.0 still truncates to 255.
uint8_t ToByte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

void Image::Set(int x, int y, const eng::Vector4& c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

// Unlike Set, this does no range check: x and y must lie inside the image.
eng::Vector4 Image::Get(int x, int y) const {
    const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::Fill(const eng::Vector4& c) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) Set(x, y, c);
}

}  // namespace golf::art
