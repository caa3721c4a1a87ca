#pragma once
// One day's gift of the calendar: its unit word, amount and picture.
#include <string>

namespace golf {

struct Reward {
    std::string unit;
    int reward = 0;
    std::string sprite;
};

}  // namespace golf
