#include "game/play/level/GameStart.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/cameras/CameraHolder.h"
#include "game/match/MatchInfo.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/input/GameInputController.h"
#include "game/play/level/Level.h"

namespace golf {

namespace {
// The course's tee decides where the ball starts; the ball may or may not have woken up yet.
void PutBallOnTee(eng::World& world, const eng::Vector3& tee) {
    for (BallBehaviour* ball : world.FindObjectsOfType<BallBehaviour>()) {
        ball->transform().SetPosition(tee);
        ball->initPosition = tee;
        ball->SetLastSafePosition(tee);
    }
}

// The aim view looks back along the rig's forward axis, so facing the cup from the tee means forward = tee - cup.
void FaceCup(eng::World& world, const eng::Vector3& tee, const eng::Vector3& cup) {
    auto* holder = world.FindObjectOfType<CameraHolder>();
    const eng::Vector3 away = tee - cup;
    if (!holder || away.x * away.x + away.z * away.z < 1e-6f) return;
    holder->transform().SetPosition(tee);
    holder->startingRotataion = {0, std::atan2(away.x, away.z) * eng::kRad2Deg, 0};
    holder->ResetCamera();
}
}  // namespace

void GameStart::OnEnable() {
    GameInputController::IsEnabled = true;
    levelSender = MatchInfo::LevelToLoad;
    if (Level::Instance) eng::GameObject::Destroy(&Level::Instance->gameObject());
    eng::GameObject* level = eng::Resources::Instantiate(levelSender, levelParent);
    if (!level) return;
    level->SetActive(true);
    eng::Transform* tee = level->transform().Find(TeeName);
    if (!tee) return;
    PutBallOnTee(world(), tee->position());
    if (eng::Transform* cup = level->transform().Find(CupName)) FaceCup(world(), tee->position(), cup->position());
}

}  // namespace golf
