// Built into golf-window.so only.
#include "app/launch/WindowModule.h"
#include "app/window/RunWindowed.h"

extern "C" int GolfRunWindowed(const golf::AppOptions* options) { return golf::RunWindowed(*options); }
