#pragma once
// The window tests' LeakSanitizer suppressions (Mesa, SDL, X and D-Bus only), for the golf processes they start
// and for this test program, which opens windows itself.
#define GOLF_WINDOW_LSAN_SUPPRESSIONS GOLF_SOURCE_DIR "/tests/app/window/lsan-window.supp"
