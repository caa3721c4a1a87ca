#include "game/play/elements/EliminationControl.h"

#include "engine/cameras/ImpulseSource.h"
#include "engine/core/GameObject.h"
#include "game/profile/GolfInfo.h"

namespace golf {

void EliminationControl::OnEnable() {
    isEnabled = GolfInfo::EliminateEffectOn();
    effectInt = GolfInfo::CurrentEliminateEffects();
}

void EliminationControl::EnableEffects(eng::Vector3 pos) {
    if (!isEnabled || effectInt < 0 || effectInt >= int(vFXs.size())) return;
    eng::GameObject& effect = eng::Instantiate(vFXs[size_t(effectInt)]);
    effect.transform().SetPositionAndRotation(pos, eng::QuatIdentity());
    effect.SetActive(true);
    if (impulse) impulse->GenerateImpulse();
}

}  // namespace golf
