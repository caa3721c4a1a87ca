#include "LsanSuppressions.h"

// Read by LeakSanitizer when it starts; without the sanitizer nothing calls it.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" GOLF_WINDOW_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
