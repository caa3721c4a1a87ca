/*
 * Holds the random errors that turn a perfect aim and power into a bot's shot; apart from the
 * selection marks on targets it keeps no state.
 */
#include "game/bots/BotAiming.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/bots/AI_Target.h"

namespace golf {

eng::Vector3 BotAiming::ShotVector(const eng::Vector3& from, const eng::Vector3& to) {
    return eng::Normalized(eng::Vector3{to.x - from.x, 0, to.z - from.z});
}

eng::Vector3 BotAiming::AimAdjust(const eng::Vector3& shotVector, float aimAccuracy) {
    const float yaw = eng::Random::Range(-aimAccuracy, aimAccuracy);
    return eng::Rotate(eng::Euler(1, yaw, 1), shotVector);
}

float BotAiming::PowerAdjust(float base, float powerAccuracy) {
    // With base 2 and accuracy 0.8 the spread is 0.1 x 2, so results run from 1.8 to 2.2; accuracy
    // 1 returns the base unchanged.
    const float r = eng::Random::Range(-1.0f, 1.0f);
    return base + r * ((1 - powerAccuracy) * 0.5f * base);
}

float BotAiming::HitPower(float base, float powerAccuracy) {
    return std::clamp(PowerAdjust(base, powerAccuracy), kMinPower, kMaxPower);
}

AI_Target* BotAiming::PickTarget(const std::vector<AI_Target*>& targets) {
    if (targets.empty()) return nullptr;
    for (AI_Target* t : targets) t->MakeSelectedTarget(false);
    // Relies on the integer Range leaving out its upper bound.
    AI_Target* chosen = targets[size_t(eng::Random::Range(0, int(targets.size())))];
    chosen->MakeSelectedTarget();
    return chosen;
}

}  // namespace golf
