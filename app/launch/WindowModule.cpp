#include "app/launch/WindowModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>

namespace golf {

std::string WindowModulePath() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::path(kWindowModuleFile) : self.parent_path() / kWindowModuleFile).string();
}

int RunWindowModule(const std::string& path, const AppOptions& options) {
    // Never closed: its code stays mapped until exit, for destructors and leak reports that point into it.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "golf: the window cannot be opened: %s\n(--headless runs without it)\n", dlerror());
        return 2;
    }
    auto entry = reinterpret_cast<decltype(&GolfRunWindowed)>(dlsym(module, "GolfRunWindowed"));
    if (!entry) {
        std::fprintf(stderr, "golf: %s is not the window module: %s\n", path.c_str(), dlerror());
        return 2;
    }
    return entry(&options);
}

}  // namespace golf
