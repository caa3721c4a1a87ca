#include "app/window/GlDriverPin.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace golf {

void PinGlDriver() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            std::string path = info->dlpi_name ? info->dlpi_name : "";
            if (path.find("_dri.so") != std::string::npos || path.find("libGLX_mesa") != std::string::npos ||
                path.find("libgallium") != std::string::npos)
                static_cast<std::vector<std::string>*>(out)->push_back(path);
            return 0;
        },
        &drivers);
    // RTLD_NOLOAD only takes another reference to what is loaded; RTLD_NODELETE keeps it to the end.
    for (const std::string& path : drivers) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace golf
