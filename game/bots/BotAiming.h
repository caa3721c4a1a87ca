#pragma once
// The bots' shot rules as plain functions, so the bot and the runner's autoplay aim alike: the flat direction to an
// aim point, the skill's yaw error on top of the two fixed 1-degree tilts, and the skill's power error.
#include <vector>

#include "engine/math/Math.h"
#include "game/bots/GolfBotData.h"

namespace golf {

class AI_Target;

struct BotAiming {
    static constexpr float kMinPower = 0.1f;  // a shot is never weaker than this fraction
    static constexpr float kMaxPower = 18;
    // A bot that knows no zone is moved here, where some zone of every match hole claims it.
    static eng::Vector3 FallbackPoint() { return {0.5f, 0.5225f, 0.5f}; }

    // (to - from) without its height, normalised; zero when the points lie on one vertical.
    static eng::Vector3 ShotVector(const eng::Vector3& from, const eng::Vector3& to);
    // The direction rotated by the Euler angles (1, yaw, 1) with yaw drawn from [-aimAccuracy, aimAccuracy]: about
    // z, then x by the fixed 1 degree, then about the vertical by the yaw error.
    static eng::Vector3 AimAdjust(const eng::Vector3& shotVector, float aimAccuracy);
    // base + r x (1 - powerAccuracy) x 0.5 x base, r drawn from [-1, 1]; unclamped.
    static float PowerAdjust(float base, float powerAccuracy);
    // The adjusted power, clamped to [kMinPower, kMaxPower].
    static float HitPower(float base, float powerAccuracy);
    // One of the targets, uniformly; it alone is marked selected. Null for none.
    static AI_Target* PickTarget(const std::vector<AI_Target*>& targets);
};

}  // namespace golf
