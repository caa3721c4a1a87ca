#pragma once
// Reads the text in a part of a picture with tesseract, as a check that a label is legible.
#include <string>

#include "Picture.h"

namespace golf::testing {

struct OcrOptions {
    bool lightText = false;   // light label on a busy background (the course): only light pixels are ink
    bool singleLine = false;  // one label, read as one line (short texts such as a counter read reliably)
    std::string allowed;      // the characters the label can hold, e.g. "0123456789"; empty for any
    int inkLevel = 216;       // lightText: ink is where every channel reaches this (lower on a plain button)
};

bool OcrInstalled();
// The text tesseract reads in the region (top-left origin), enlarged first so small labels read reliably.
std::string ReadText(const Picture& picture, int x, int y, int w, int h, const std::string& scratchPng,
                     const OcrOptions& options = {});

}  // namespace golf::testing
