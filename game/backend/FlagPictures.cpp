/*
 * Turns a resource name into a 48 x 32 RGBA picture without loading any image file. Exists and
 * Draw both go through CodeOf, so a name reported as existing can also be drawn. World() serves
 * the fallback name and Country() the two-letter codes; each starts from Blank() and paints pixels
 * with Put().
 */
#include "game/backend/FlagPictures.h"

#include <cmath>

#include "game/backend/CountryTable.h"

namespace golf {
namespace {

constexpr int kWidth = 48, kHeight = 32;

struct Colour {
    uint8_t r, g, b;
};

// Colours flags are mostly made of.
constexpr Colour kPalette[] = {{206, 17, 38}, {255, 255, 255}, {0, 56, 147},  {0, 122, 61},  {252, 209, 22},
                               {0, 0, 0},     {0, 150, 214},   {255, 130, 0}, {120, 20, 60}, {0, 100, 40}};

FlagPicture Blank() {
    FlagPicture p;
    p.width = kWidth;
    p.height = kHeight;
    p.rgba.assign(size_t(kWidth) * kHeight * 4, 255);
    return p;
}

// Does no bounds check: x must lie in 0..47 and y in 0..31. Pixel (1, 2) starts at byte (2 * 48 +
// 1) * 4 = 388.
void Put(FlagPicture& p, int x, int y, Colour c) {
    uint8_t* px = &p.rgba[(size_t(y) * kWidth + x) * 4];
    px[0] = c.r;
    px[1] = c.g;
    px[2] = c.b;
    px[3] = 255;
}

// Needs at least two characters, which CodeOf ensures. "DE" (68, 69) gives entries 545 % 10 = 5,
// 275 % 10 = 5 and 4692 % 10 = 2; the repeated black in the middle turns white, and the odd sum
// 137 makes the bands horizontal.
FlagPicture Country(std::string_view code) {
    unsigned a = unsigned(code[0]), b = unsigned(code[1]);
    Colour bands[3] = {kPalette[(a * 7 + b) % 10], kPalette[(a + b * 3) % 10], kPalette[(a * b) % 10]};
    // Red and green are enough to compare, since no two palette entries share both.
    if (bands[1].r == bands[0].r && bands[1].g == bands[0].g) bands[1] = kPalette[1];
    bool vertical = (a + b) % 2 == 0;
    FlagPicture p = Blank();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) Put(p, x, y, bands[vertical ? x * 3 / kWidth : y * 3 / kHeight]);
    return p;
}

// A blue globe with a light meridian and equator on white.
FlagPicture World() {
    FlagPicture p = Blank();
    const float cx = kWidth / 2.0f, cy = kHeight / 2.0f, r = kHeight * 0.42f;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            if (std::hypot(dx, dy) > r) continue;
            bool line = std::fabs(dx) < 1 || std::fabs(dy) < 1 || std::fabs(std::hypot(dx * 2, dy) - r) < 1.2f;
            Put(p, x, y, line ? Colour{220, 235, 255} : Colour{30, 110, 200});
        }
    return p;
}

std::optional<std::string_view> CodeOf(std::string_view name) {
    std::string_view prefix = FlagPictures::Prefix;
    if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
    std::string_view code = name.substr(prefix.size());
    // "Flags/World" stops here on its length, which is why callers test Fallback first. The
    // returned view points into the caller's name.
    if (code.size() != 2 || !CountryTable::Name(code)) return std::nullopt;
    return code;
}

}  // namespace

bool FlagPictures::Exists(std::string_view name) { return name == Fallback || CodeOf(name).has_value(); }

std::optional<FlagPicture> FlagPictures::Draw(std::string_view name) {
    if (name == Fallback) return World();
    if (std::optional<std::string_view> code = CodeOf(name)) return Country(*code);
    return std::nullopt;
}

}  // namespace golf
