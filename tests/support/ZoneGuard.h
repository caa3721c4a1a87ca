#pragma once
// Puts the process in a POSIX time zone for one test ("UTC-2" is two hours east of UTC) and restores it.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace testing_support {

class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        Set(zone);
    }
    ~ZoneGuard() {
        if (previous_)
            Set(previous_->c_str());
        else {
            unsetenv("TZ");
            tzset();
        }
    }
    void Set(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

}  // namespace testing_support
