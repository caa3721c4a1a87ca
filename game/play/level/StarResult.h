#pragma once
// The result of a single-player hole from its strokes and par: the stars (which are also the cash won) and the
// result name, which is also the trigger of the finish view's animation.
#include <string>

namespace golf {

struct StarResult {
    static constexpr const char* ThreeStar = "ThreeStar";
    static constexpr const char* TwoStar = "TwoStar";
    static constexpr const char* OneStar = "OneStar";
    static constexpr const char* NoStar = "NoStar";

    int stars = 0;  // 0 is a failure
    std::string name = NoStar;

    static StarResult For(int strokes, int par);
};

}  // namespace golf
