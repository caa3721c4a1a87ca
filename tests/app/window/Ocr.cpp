#include "Ocr.h"

#include <algorithm>

#include "ChildProcess.h"

namespace golf::testing {

bool OcrInstalled() { return OnPath("tesseract"); }

std::string ReadText(const Picture& picture, int x, int y, int w, int h, const std::string& scratchPng,
                     const OcrOptions& options) {
    // Small labels are enlarged more: tesseract reads best with letters some 30 pixels high.
    int scale = std::max(2, 120 / std::max(h, 1));
    if (!picture.SaveRegion(scratchPng, x, y, w, h, scale, options.lightText, options.inkLevel)) return {};
    // Sparse text anywhere, or one line; no OpenMP threads fighting the test runner's parallel jobs.
    std::vector<std::string> argv = {"tesseract", scratchPng, "stdout", "--psm", options.singleLine ? "7" : "11"};
    if (!options.allowed.empty()) {
        argv.push_back("-c");
        argv.push_back("tessedit_char_whitelist=" + options.allowed);
    }
    return RunAndRead(argv, {"OMP_THREAD_LIMIT=1"});
}

}  // namespace golf::testing
