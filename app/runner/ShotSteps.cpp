/*
 * Plays strokes from a script by two routes: "shot" hands a direction and value to the ball
 * directly, and "pull" has the stroke made by pointer movement. A "shot" runs no frame itself, so
 * later steps must advance the game, while a "pull" runs frames as it drags.
 */
#include "app/runner/ShotSteps.h"

#include "app/runner/InputSteps.h"
#include "app/runner/Runner.h"
#include "game/play/shot/ShotCommands.h"

namespace golf::runner {
namespace {

// {"shot": {"direction": [x, y, z], "value": 0.8}}
StepError ShotStep(Runner&, const nlohmann::json& step) {
    const auto& shot = step["shot"];
    if (!shot.is_object() || !shot.contains("direction") || !shot["direction"].is_array() ||
        shot["direction"].size() != 3 || !shot.value("value", nlohmann::json()).is_number())
        return "shot: expected {\"direction\": [x, y, z], \"value\": V}";
    for (const auto& c : shot["direction"])
        if (!c.is_number()) return "shot: direction: expected three numbers";
    eng::Vector3 direction{shot["direction"][0].get<float>(), shot["direction"][1].get<float>(),
                           shot["direction"][2].get<float>()};
    // The limit is on the squared length, so vectors shorter than 0.0001 are refused as having no
    // usable heading: (0, 0, 0.00005) gives 2.5e-9 and fails, (0, 0, 0.001) gives 1e-6 and passes.
    if (eng::SqrMagnitude(direction) < 1e-8f) return "shot: direction: must not be zero";
    float value = shot["value"].get<float>();
    if (value < 0) return "shot: value: must not be negative";
    if (!ShotCommands::DirectShot(Shot::Toward(direction, value))) return "shot: the scene has no player ball";
    return {};
}

// {"pull": {"pixels": 180, "angle": 270, "frames": 12}}: the finger ends that far from the ball's screen point;
// with "release": false it stays down, so a later step sees the pull in progress.
StepError PullStep(Runner& runner, const nlohmann::json& step) {
    const auto& pull = step["pull"];
    if (!pull.is_object() || !pull.value("pixels", nlohmann::json()).is_number() ||
        !pull.value("angle", nlohmann::json()).is_number())
        return "pull: expected {\"pixels\": P, \"angle\": degrees, \"frames\": N}";
    int frames = pull.value("frames", 12);
    if (frames < 1) return "pull: frames: expected at least 1";
    // Start and end points are worked out once, before the press, and stay fixed during the drag.
    // With the default 12 frames a released pull takes 14, counting press and release.
    auto drag = ShotCommands::PullBack(runner.world(), pull["pixels"].get<float>(), pull["angle"].get<float>());
    if (!drag) return "pull: the scene has no player ball";
    float dt = step.contains("dt") && step["dt"].is_number() ? step["dt"].get<float>() : runner.frameTime();
    DragPointer(runner, drag->from, drag->to, frames, dt, pull.value("release", true));
    return {};
}

}  // namespace

void RegisterShotSteps() {
    Runner::RegisterStep("shot", ShotStep);
    Runner::RegisterStep("pull", PullStep);
}

}  // namespace golf::runner
