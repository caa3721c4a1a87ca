/*
 * Routes a ball's arrival by tag and, for the player, by match mode. isInHole latches the player's
 * first entry, so a ball that bounces out and in again counts once.
 */
#include "game/play/elements/triggerControl.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/match/MatchInfo.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/ball/PlayReports.h"
#include "game/play/elements/BotBall.h"

namespace golf {

// Enabling the cup again rearms it for the player's next entry.
void triggerControl::OnEnable() { isInHole = false; }

void triggerControl::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& body = other.gameObject();
    if (body.CompareTag("ball")) {
        if (isInHole) return;
        isInHole = true;
        if (MatchInfo::ItIsSingleplayer()) {
            PlayReports::Of(world()).CupReached();
        } else if (auto* ball = body.GetComponent<BallBehaviour>()) {
            ball->BallInHole();
        }
    } else if (body.CompareTag("ballbot")) {
        if (auto* bot = body.GetComponent<BotBall>()) bot->BallInHole();
    }
}

}  // namespace golf
