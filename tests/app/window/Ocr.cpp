#include "Ocr.h"

#include "ChildProcess.h"

namespace golf::testing {

bool OcrInstalled() { return OnPath("tesseract"); }

std::string ReadText(const Picture& picture, int x, int y, int w, int h, const std::string& scratchPng,
                     const OcrOptions& options) {
    if (!picture.SaveRegion(scratchPng, x, y, w, h, 2, options.lightText)) return {};
    // Sparse text anywhere, or one line; no OpenMP threads fighting the test runner's parallel jobs.
    std::vector<std::string> argv = {"tesseract", scratchPng, "stdout", "--psm", options.singleLine ? "7" : "11"};
    if (!options.allowed.empty()) {
        argv.push_back("-c");
        argv.push_back("tessedit_char_whitelist=" + options.allowed);
    }
    return RunAndRead(argv, {"OMP_THREAD_LIMIT=1"});
}

}  // namespace golf::testing
