#pragma once
// Reads the text in a part of a picture with tesseract, as a check that a label is legible.
#include <string>

#include "Picture.h"

namespace golf::testing {

bool OcrInstalled();
// The text tesseract reads in the region (top-left origin), enlarged first so small labels read reliably.
std::string ReadText(const Picture& picture, int x, int y, int w, int h, const std::string& scratchPng);

}  // namespace golf::testing
