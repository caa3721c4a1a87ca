/*
 * Draws the picture that belongs to a name, from scratch on each call; nothing is cached here.
 * TextureArt tests the names in a fixed order, and the first match goes to a small painter or to
 * another source of pictures. A name that matches nothing yields an empty optional.
 */
#include "app/art/TextureArt.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/art/BallSkins.h"
#include "app/art/ShopArt.h"
#include "app/art/WorldPalette.h"
#include "game/backend/FlagPictures.h"

namespace golf::art {

namespace {

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

Image Flag() {
    Image img(64, 32);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            bool stripe = y >= 13 && y < 19;
            img.Set(x, y, stripe ? eng::Vector4(1, 1, 1, 1) : eng::Vector4(0.92f, 0.12f, 0.12f, 1));
        }
    return img;
}

Image Turf(const WorldPalette& p) {
    // Mowing stripes give the eye a sense of speed and distance on the green.
    Image img(64, 64);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) img.Set(x, y, (y / 16) % 2 ? p.turf : p.turfStripe);
    return img;
}

Image Wall(const WorldPalette& p) {
    Image img(64, 64);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            int row = y / 16;
            // Odd rows shift their upright joints by half a brick: row 0 has them at x = 0 and 32,
            // row 1 at 16 and 48.
            bool joint = y % 16 == 0 || (x + (row % 2) * 16) % 32 == 0;
            // The scaling shrinks alpha as well, so 0.2 is added back: an opaque 1 gives 0.8 + 0.2
            // = 1.
            img.Set(x, y, joint ? p.wall * 0.8f + eng::Vector4(0, 0, 0, 0.2f) : p.wall);
        }
    return img;
}

Image Radial(int size, float softness) {
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            // With softness 0.8 the dot is solid out to d = 0.2 and gone at d = 1; the clamp keeps
            // the corners, where d exceeds 1, at zero.
            float a = std::clamp((1.0f - d) / softness, 0.0f, 1.0f);
            img.Set(x, y, {1, 1, 1, a * a * (3 - 2 * a)});
        }
    return img;
}

}  // namespace

std::optional<Image> TextureArt(std::string_view name) {
    if (StartsWith(name, "ball/") || StartsWith(name, "BallSkin")) {
        int skin = 0;
        // Skips the 5 characters of "ball/" or the 8 of "BallSkin". What follows must start with a
        // number that fits an int, or no picture is returned.
        auto digits = name.substr(name[0] == 'b' ? 5 : 8);
        if (std::from_chars(digits.data(), digits.data() + digits.size(), skin).ec != std::errc{}) return std::nullopt;
        return BallSkin(skin);
    }
    if (name == "flag") return Flag();
    if (auto shop = ShopArt(name)) return shop;
    if (std::optional<FlagPicture> flag = FlagPictures::Draw(name)) {
        Image img(flag->width, flag->height);
        img.rgba = std::move(flag->rgba);
        return img;
    }
    if (StartsWith(name, "turf/")) return Turf(WorldPalette::ForWorld(name.substr(5)));
    if (StartsWith(name, "wall/")) return Wall(WorldPalette::ForWorld(name.substr(5)));
    if (name == "blob") return Radial(64, 1.0f);
    if (name == "particle") return Radial(32, 0.8f);
    if (name == "white") {
        Image img(1, 1);
        img.Fill({1, 1, 1, 1});
        return img;
    }
    return std::nullopt;
}

}  // namespace golf::art
