#pragma once
// The economy screens' popup rule: look the popup up by name; when there is none, nothing happens; set its two
// labels (title, message) and, where a picture is given, its one image; show it.
#include <string>
#include <string_view>

namespace golf {

// False when the current scene has no popup of that name.
bool ShowEconomyPopup(std::string_view name, const std::string& title, const std::string& message,
                      const std::string* picture = nullptr);
// Labels only, the picture left as it was.
inline bool ShowEconomyPopup(std::string_view name, const std::string& title, const std::string& message,
                             const std::string& picture) {
    return ShowEconomyPopup(name, title, message, &picture);
}

}  // namespace golf
