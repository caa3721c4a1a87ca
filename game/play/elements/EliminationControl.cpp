/*
 * Places a new copy of the equipped effect at the given point and then triggers the camera
 * impulse, if one is set.
 */
#include "game/play/elements/EliminationControl.h"

#include "engine/cameras/ImpulseSource.h"
#include "engine/core/GameObject.h"
#include "game/profile/GolfInfo.h"

namespace golf {

bool EliminationControl::isEnabled() { return GolfInfo::EliminateEffectOn(); }
int EliminationControl::effectInt() { return GolfInfo::CurrentEliminateEffects(); }

void EliminationControl::EnableEffects(eng::Vector3 pos) {
    const int chosen = effectInt();
    // The profile's number may lie outside the list: with 12 effects, -1 or 12 plays nothing.
    if (!isEnabled() || chosen < 0 || chosen >= int(vFXs.size())) return;
    eng::GameObject& effect = eng::Instantiate(vFXs[size_t(chosen)]);
    effect.transform().SetPositionAndRotation(pos, eng::QuatIdentity());
    effect.SetActive(true);
    if (impulse) impulse->GenerateImpulse();
}

}  // namespace golf
