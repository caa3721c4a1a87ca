/*
 * All draws come from one shared generator, seeded from the system's random device until InitState
 * sets a seed, after which the same calls in the same order repeat their results.
 */
#include "engine/core/Random.h"

namespace eng {

std::mt19937_64& Random::Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

void Random::InitState(uint64_t seed) { Generator().seed(seed); }

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    uint64_t bits = Generator()() >> 40;
    return float(double(bits) / double((1u << 24) - 1));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range answers its minimum without consuming a draw; Range(0, 3) gives 0, 1 or 2.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int64_t> dist(minInclusive, int64_t(maxExclusive) - 1);
    return int(dist(Generator()));
}

}  // namespace eng
