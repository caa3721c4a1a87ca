/*
 * Decodes an image file into packed three-byte pixels, row by row from the top, and measures what
 * it shows: how many colours, how much contrast, how far a region differs from another picture.
 * Reads through At are clamped to the edge, so a region reaching past the border repeats the
 * border pixels. That needs at least one pixel, so check empty() before using it. SaveRegion goes
 * the other way and writes an enlarged part as a PNG.
 */
#include "Picture.h"

#include <algorithm>
#include <cmath>
#include <set>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "app/window/Screenshot.h"

namespace golf::testing {

Picture Picture::Load(const std::string& path) {
    Picture p;
    int w = 0, h = 0, n = 0;
    // The 3 makes stb deliver RGB whatever the file holds, so the size below does not depend on n.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 3);
    if (!data) return p;
    p.width_ = w;
    p.height_ = h;
    p.rgb_.assign(data, data + size_t(w) * size_t(h) * 3);
    stbi_image_free(data);
    return p;
}

Rgb Picture::At(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* q = &rgb_[(size_t(y) * size_t(width_) + size_t(x)) * 3];
    return {q[0], q[1], q[2]};
}

int Picture::DistinctColours() const {
    std::set<int> seen;
    // Dropping three bits merges near shades: 200 and 207 both give 25, while 208 gives 26.
    for (size_t i = 0; i + 2 < rgb_.size(); i += 3)
        seen.insert((rgb_[i] >> 3) << 10 | (rgb_[i + 1] >> 3) << 5 | rgb_[i + 2] >> 3);
    return int(seen.size());
}

double Picture::LuminanceSpread() const {
    double sum = 0, sq = 0;
    size_t n = rgb_.size() / 3;
    for (size_t i = 0; i + 2 < rgb_.size(); i += 3) {
        double l = 0.299 * rgb_[i] + 0.587 * rgb_[i + 1] + 0.114 * rgb_[i + 2];
        sum += l;
        sq += l * l;
    }
    if (n == 0) return 0;
    double mean = sum / double(n);
    // Rounding can push the variance of a flat picture just below zero, which sqrt would turn into
    // NaN.
    return std::sqrt(std::max(0.0, sq / double(n) - mean * mean));
}

double Picture::ShareDifferentFrom(const Picture& other, int x0, int y0, int w, int h, int tolerance) const {
    int differ = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            Rgb a = At(x, y), b = other.At(x, y);
            differ += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > tolerance;
        }
    return w > 0 && h > 0 ? double(differ) / (double(w) * h) : 0;
}

bool Picture::SaveRegion(const std::string& path, int x0, int y0, int w, int h, int scale, bool lightText,
                         int inkLevel) const {
    art::Image out(w * scale, h * scale);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            Rgb c = At(x0 + x / scale, y0 + y / scale);
            if (lightText) {
                // The darkest channel decides, so at level 216 a pure yellow (255, 255, 0) stays
                // paper.
                int v = std::min({c.r, c.g, c.b}) >= inkLevel ? 0 : 255;
                c = {v, v, v};
            }
            out.Set(x, y, {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1});
        }
    return WritePng(path, out);
}

}  // namespace golf::testing
