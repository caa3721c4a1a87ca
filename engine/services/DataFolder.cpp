#include "engine/services/DataFolder.h"

#include <cstdlib>
#include <string>

namespace eng {

std::filesystem::path DataFolder::Path(std::string_view name) {
    const std::filesystem::path folder(name);
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / folder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share" / folder;
    return std::filesystem::current_path() / (std::string(name) + "-data");
}

}  // namespace eng
