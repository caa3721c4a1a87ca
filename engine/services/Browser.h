#pragma once
// Opens a web page in the system browser. Headless there is none: the address is only logged and kept, so
// tests can see what a button opened.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Browser {
public:
    static void Open(const std::string& url);
    // The window plugs in the desktop's opener; without one nothing is launched.
    static void SetOpener(std::function<void(const std::string&)> opener);
    static const std::vector<std::string>& Opened();
    static void ClearOpened();
};

}  // namespace eng
