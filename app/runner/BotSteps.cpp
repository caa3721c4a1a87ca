/*
 * Checks the arguments of the autoplay step and hands the player's ball to BotAutoplay in the
 * runner's world.
 */
#include "app/runner/BotSteps.h"

#include <string>

#include "app/runner/Runner.h"
#include "game/bots/BotAutoplay.h"

namespace golf::runner {
namespace {

StepError AutoplayStep(Runner& runner, const nlohmann::json& step) {
    const auto& autoplay = step["autoplay"];
    // The object test comes first because value() throws on other types. A missing band becomes
    // null and fails the integer test, as does 2.0.
    if (!autoplay.is_object() || !autoplay.value("band", nlohmann::json()).is_number_integer())
        return "autoplay: expected {\"band\": N}";
    const nlohmann::json match = autoplay.value("match", nlohmann::json(false));
    if (!match.is_boolean()) return "autoplay: match: expected true or false";
    std::string error;
    // The band's range is not checked here; a refusal by Attach comes back as the step's error.
    if (!BotAutoplay::Attach(runner.world(), autoplay["band"].get<int>(), match.get<bool>(), &error))
        return "autoplay: " + error;
    return {};
}

}  // namespace

void RegisterBotSteps() { Runner::RegisterStep("autoplay", AutoplayStep); }

}  // namespace golf::runner
