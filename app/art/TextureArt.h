#pragma once
// Pictures the renderer knows by name. Names: "ball/N" or "BallSkinN" (skin N), "flag", "turf/WORLD", "wall/WORLD",
// "Flags/CODE" and "Flags/World" (the leaderboards' flags), "blob" (soft shadow),
// "particle" (soft dot), "white", and the shop's pictures (ShopArt.h). Unknown names give nothing.
#include <optional>
#include <string_view>

#include "app/art/Image.h"

namespace golf::art {

std::optional<Image> TextureArt(std::string_view name);

}  // namespace golf::art
