#pragma once
// The ball's skin textures, one per skin number the shop can select, drawn for a sphere's
// longitude (u) and latitude (v) mapping.
#include "app/art/Image.h"

namespace golf::art {

constexpr int kBallSkinCount = 21;

// Skin 0 is the plain white ball; an unknown number gives skin 0.
Image BallSkin(int skin);

}  // namespace golf::art
