#pragma once
// Reads the text in a part of a picture with tesseract, as a check that a label is legible.
#include <string>

#include "Picture.h"

namespace golf::testing {

bool OcrInstalled();
// The text tesseract reads in the region (top-left origin), enlarged first so small labels read reliably.
// lightText: the label is light on a busy background (the course), so only light pixels count as ink.
std::string ReadText(const Picture& picture, int x, int y, int w, int h, const std::string& scratchPng,
                     bool lightText = false);

}  // namespace golf::testing
