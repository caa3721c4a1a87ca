#pragma once
// Names of the developer-only settings read through EPrefs.
#include <string_view>

namespace golf {

struct MGConst {
    static constexpr std::string_view ResetInit = "ResetInit";
};

}  // namespace golf
