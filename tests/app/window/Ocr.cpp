#include "Ocr.h"

#include "ChildProcess.h"

namespace golf::testing {

bool OcrInstalled() { return OnPath("tesseract"); }

std::string ReadText(const Picture& picture, int x, int y, int w, int h, const std::string& scratchPng,
                     bool lightText) {
    if (!picture.SaveRegion(scratchPng, x, y, w, h, 2, lightText)) return {};
    // One uniform block of text; no OpenMP threads fighting the test runner's parallel jobs.
    return RunAndRead({"tesseract", scratchPng, "stdout", "--psm", "11"}, {"OMP_THREAD_LIMIT=1"});
}

}  // namespace golf::testing
