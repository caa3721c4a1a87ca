#pragma once
// Reads back the frame just drawn (in the window or the bound offscreen framebuffer) and writes it as a PNG.
#include <string>

#include "app/art/Image.h"

namespace golf {

art::Image ReadFramebuffer(int width, int height);
bool WritePng(const std::string& path, const art::Image& image);

}  // namespace golf
