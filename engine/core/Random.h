#pragma once
// The one seedable random source. Float ranges include both bounds; integer ranges exclude the maximum
// (callers that need an inclusive range pass max + 1).
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    static void InitState(uint64_t seed);
    static float Range(float minInclusive, float maxInclusive);
    static int Range(int minInclusive, int maxExclusive);
    static float Value();  // [0, 1], both included
    static std::mt19937_64& Generator();
};

}  // namespace eng
