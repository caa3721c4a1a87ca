/*
 * Spawns a copy of one effect template a quarter unit above this object, provided the profile
 * setting allows it.
 */
#include "game/play/elements/HoleEffectControl.h"

#include "engine/core/GameObject.h"
#include "game/profile/GolfInfo.h"

namespace golf {

bool HoleEffectControl::isEnabled() { return GolfInfo::HoleEffectOn(); }

void HoleEffectControl::PlayEffects(int effectNumber) {
    // A number outside the list is ignored, so an empty list plays nothing.
    if (!isEnabled() || effectNumber < 0 || effectNumber >= int(effects.size())) return;
    eng::GameObject& effect = eng::Instantiate(effects[size_t(effectNumber)]);
    effect.transform().SetPositionAndRotation(transform().position() + eng::Vector3(0, 0.25f, 0), eng::QuatIdentity());
    _effectToSpawn = &effect;
    effect.SetActive(true);
}

}  // namespace golf
