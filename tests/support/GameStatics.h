#pragma once
// The engine's platform statics (time, log, input, settings store, popup record) and the statics the game's rules
// name, back to how a fresh start of the app finds them; everything else a scene needs is a service of its world
// and starts clean with it. For tests that link the play library.
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/kit/Popups.h"
#include "game/match/MatchInfo.h"
#include "game/play/ball/BallBehaviour.h"
#include "game/play/input/GameInputController.h"

namespace testing_support {

inline void ResetGameStatics() {
    eng::Time::Reset();
    eng::Log::Clear();
    eng::Input::Reset();
    eng::PlayerPrefs::Use(std::make_shared<eng::MemorySettingsStore>());
    eng::ui::Popups::ClearShown();
    golf::MatchInfo::Reset();
    golf::BallBehaviour::OnBallShot.Clear();
    golf::BallBehaviour::OnBallStopped.Clear();
    golf::GameInputController::IsEnabled = false;
}

}  // namespace testing_support
