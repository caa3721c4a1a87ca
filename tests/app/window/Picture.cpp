#include "Picture.h"

#include <algorithm>
#include <cmath>
#include <set>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace golf::testing {

Picture Picture::Load(const std::string& path) {
    Picture p;
    int w = 0, h = 0, n = 0;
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
    for (size_t i = 0; i + 2 < rgb_.size(); i += 3) seen.insert((rgb_[i] >> 3) << 10 | (rgb_[i + 1] >> 3) << 5 | rgb_[i + 2] >> 3);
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
    return std::sqrt(std::max(0.0, sq / double(n) - mean * mean));
}

bool Picture::SaveRegion(const std::string& path, int x0, int y0, int w, int h, int scale, bool lightText) const {
    std::vector<uint8_t> out(size_t(w * scale) * size_t(h * scale) * 3);
    for (int y = 0; y < h * scale; ++y)
        for (int x = 0; x < w * scale; ++x) {
            int sx = std::clamp(x0 + x / scale, 0, width_ - 1), sy = std::clamp(y0 + y / scale, 0, height_ - 1);
            Rgb c = At(sx, sy);
            if (lightText) {
                int v = std::min({c.r, c.g, c.b}) > 215 ? 0 : 255;
                c = {v, v, v};
            }
            uint8_t* q = &out[(size_t(y) * size_t(w * scale) + size_t(x)) * 3];
            q[0] = uint8_t(c.r);
            q[1] = uint8_t(c.g);
            q[2] = uint8_t(c.b);
        }
    return stbi_write_png(path.c_str(), w * scale, h * scale, 3, out.data(), w * scale * 3) != 0;
}

}  // namespace golf::testing
