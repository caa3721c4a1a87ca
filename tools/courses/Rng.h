#pragma once
// A small seeded random source with its own arithmetic (splitmix64), so generated holes are the same on every
// machine and every standard library.
#include <cstdint>
#include <string_view>

namespace golf::courses {

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    // A seed from a text and a number, e.g. a hole's name and its attempt.
    static uint64_t Seed(std::string_view text, uint64_t salt) {
        uint64_t h = 1469598103934665603ull ^ salt * 0x9E3779B97F4A7C15ull;
        for (char c : text) h = (h ^ uint8_t(c)) * 1099511628211ull;
        return h;
    }

    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 <= result < count.
    int Below(int count) { return count <= 0 ? 0 : int(Next() % uint64_t(count)); }
    // lo <= result <= hi.
    float Range(float lo, float hi) { return lo + (hi - lo) * float(Next() >> 40) / float((1ull << 24) - 1); }
    bool Chance(float p) { return Range(0, 1) < p; }

private:
    uint64_t state_;
};

}  // namespace golf::courses
