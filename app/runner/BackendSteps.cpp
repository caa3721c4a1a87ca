/*
 * Lets a script wait for the game backend and report its state. The settle step keeps the game
 * running frame by frame, because real time has to pass while calls are pending. Both functions
 * cope with a run that has no BackendManager.
 */
#include "app/runner/BackendSteps.h"

#include <chrono>
#include <thread>

#include "app/runner/Runner.h"
#include "game/backend/BackendManager.h"

namespace golf::runner {
namespace {

const char* StateName(BackendManager::State state) {
    switch (state) {
        case BackendManager::State::SignedIn:
            return "SignedIn";
        case BackendManager::State::SigningIn:
            return "SigningIn";
        case BackendManager::State::SignedOut:
            break;
    }
    return "SignedOut";
}

StepError Settle(Runner& runner, const nlohmann::json& step) {
    const nlohmann::json& value = step["backend_settle"];
    if (!value.is_number() || value.get<double>() <= 0) return "backend_settle: expected seconds of real time";
    // The steady clock keeps the limit right if the system time is changed during the wait.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(value.get<double>());
    // A frame first, so calls that the previous step asked for are on their way.
    runner.Frame();
    // The instance is looked up again after each frame. Without a manager the step succeeds at
    // once.
    while (BackendManager::instance && BackendManager::instance->PendingCalls() > 0) {
        // Tested only while calls are pending, so answers that arrive in the last frame still
        // count as success.
        if (std::chrono::steady_clock::now() >= end)
            return "backend_settle: calls still unanswered after " + value.dump() + " s";
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        runner.Frame();
    }
    return {};
}

void Report(nlohmann::json& out) {
    BackendManager* backend = BackendManager::instance;
    if (!backend) {
        // An explicit null tells a script that there is no backend, as distinct from one that is
        // signed out.
        out["backend"] = nullptr;
        return;
    }
    out["backend"] = {{"state", StateName(backend->state())},
                      {"league", backend->leagueLeaderWeekString},
                      {"pending", backend->PendingCalls()}};
}

}  // namespace

void RegisterBackendSteps() {
    Runner::RegisterStep("backend_settle", Settle);
    Runner::RegisterReport("backend", Report);
}

}  // namespace golf::runner
