/*
 * Sorts what enters by tag and passes the out-of-bounds event to the ball's own component,
 * BallBehaviour or BotBall. Other objects, and tagged ones without that component, are ignored.
 */
#include "game/play/elements/GameOverTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/elements/BotBall.h"

namespace golf {

void GameOverTrigger::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& body = other.gameObject();
    if (body.CompareTag("ball")) {
        if (auto* ball = body.GetComponent<BallBehaviour>()) ball->OutOfBounds();
    } else if (body.CompareTag("ballbot")) {
        if (auto* bot = body.GetComponent<BotBall>()) bot->OutOfBounds();
    }
}

}  // namespace golf
