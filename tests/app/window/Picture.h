#pragma once
// A PNG the window wrote, read back for checks of what a player would see.
#include <cstdint>
#include <string>
#include <vector>

namespace golf::testing {

struct Rgb {
    int r, g, b;
};

class Picture {
public:
    static Picture Load(const std::string& path);  // empty on failure
    bool empty() const { return width_ == 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    // x, y in pixels from the top-left, clamped to the picture.
    Rgb At(int x, int y) const;
    // Share of the pixels within `radius` of (x, y) (top-left origin) that pass the test.
    template <class F>
    double ShareNear(int cx, int cy, int radius, F&& test) const {
        int hit = 0, all = 0;
        for (int y = cy - radius; y <= cy + radius; ++y)
            for (int x = cx - radius; x <= cx + radius; ++x) {
                if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > radius * radius) continue;
                ++all;
                hit += test(At(x, y)) ? 1 : 0;
            }
        return all ? double(hit) / all : 0;
    }
    // Runs of at least minLength neighbouring pixels passing the test along row y (separate shapes crossed).
    template <class F>
    int RunsAlongRow(int y, int minLength, F&& test) const {
        int runs = 0, length = 0;
        for (int x = 0; x <= width_; ++x) {
            bool in = x < width_ && test(At(x, y));
            if (in)
                ++length;
            else {
                if (length >= minLength) ++runs;
                length = 0;
            }
        }
        return runs;
    }
    // Share of the pixels of a region (top-left origin) where the other picture differs by more than `tolerance`
    // in some channel.
    double ShareDifferentFrom(const Picture& other, int x, int y, int w, int h, int tolerance) const;
    // How many distinct colours (quantised to 5 bits a channel) the picture holds.
    int DistinctColours() const;
    // Standard deviation of the luminance, 0..255.
    double LuminanceSpread() const;
    // Writes the region as a PNG, scaled up by an integer factor; with lightText, light pixels become black
    // ink on white paper, the way OCR reads best.
    bool SaveRegion(const std::string& path, int x, int y, int w, int h, int scale, bool lightText = false,
                    int inkLevel = 216) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> rgb_;
};

}  // namespace golf::testing
