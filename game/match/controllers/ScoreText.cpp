/*
 * Reads a bot's score text strictly and falls back to the largest float, which ranks behind
 * ordinary distances where less is better.
 */
#include "game/match/controllers/ScoreText.h"

#include <charconv>
#include <limits>

#include "engine/core/Log.h"

namespace golf {

float ParseReportedScore(const std::string& score) {
    float value = 0;
    const char* end = score.data() + score.size();
    const auto [ptr, ec] = std::from_chars(score.data(), end, value);
    // Text such as "3.5m" stops before its end and is refused; the self-comparison refuses NaN,
    // which would break the ranking's ordering.
    if (ec == std::errc() && ptr == end && value == value) return value;
    eng::Log::Error("A bot reported a score that is not a number: \"" + score + "\"");
    return std::numeric_limits<float>::max();
}

}  // namespace golf
