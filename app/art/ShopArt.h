#pragma once
// The shop's pictures, drawn by code: "avatar/N" (a character's head: skin, hair, hat, glasses and mouth vary with
// N so that neighbours look like different people), "holefx/N" and "elimfx/N" (an effect's burst in its own colours
// and shape), "cash" (a banknote), "gold" (a gold bar), "questionmark". Unknown names give nothing.
#include <optional>
#include <string_view>

#include "app/art/Image.h"

namespace golf::art {

std::optional<Image> ShopArt(std::string_view name);

}  // namespace golf::art
