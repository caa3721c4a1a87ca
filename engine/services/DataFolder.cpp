#include "engine/services/DataFolder.h"

#include <cstdlib>

namespace eng {

std::filesystem::path DataFolder::Path() {
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "golf";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/golf";
    return std::filesystem::current_path() / "golf-data";
}

}  // namespace eng
