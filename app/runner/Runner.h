#pragma once
// Runs a script against the real game loop. Each step is handled by the handler registered for its action key;
// the runner's own steps are "load", "frames", "wait", "until", "debug" and "snapshot". Subsystems add theirs
// (drags, clicks, shots) and add conditions for "until" and sections to the output. The output lists every scene
// that opened, in order, and each snapshot: {"snapshot": "after the race"} keeps every section the reports give
// at that step under output["snapshots"]["after the race"], so a script proves each part of a long walk.
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "app/runner/Script.h"
#include "engine/core/World.h"

namespace golf::runner {

class Runner;

// What a step handler answers: empty for success, otherwise what went wrong.
using StepError = std::string;
using StepHandler = std::function<StepError(Runner&, const nlohmann::json& step)>;
// A condition of an "until" step, e.g. {"node": "FinishNode"}; gets the value under its key.
using Condition = std::function<bool(const nlohmann::json& value)>;
// Adds a section to the output JSON.
using Reporter = std::function<void(nlohmann::json& out)>;

class Runner {
public:
    Runner(eng::World& world, Script script);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    static void RegisterStep(const std::string& key, StepHandler handler);
    static void RegisterCondition(const std::string& key, Condition condition);
    static void RegisterReport(const std::string& key, Reporter reporter);

    // Runs every step in order; stops at the first failing step.
    bool Run(std::string& error);
    // One frame of the script's frame time (or the given one), then the frame callback (the window draws).
    void Frame(float frameSeconds = 0);
    void RunFrames(int count, float frameSeconds = 0);
    nlohmann::json Output() const;

    eng::World& world() { return world_; }
    float frameTime() const { return script_.frameTime; }
    int currentStep() const { return currentStep_; }
    const std::string& stepLabel() const { return stepLabel_; }
    std::function<void(Runner&)> onFrame;

private:
    StepError RunStep(const nlohmann::json& step);
    StepError Until(const nlohmann::json& step);
    bool Holds(const nlohmann::json& condition, std::string& error) const;
    StepError Snapshot(const nlohmann::json& name);
    nlohmann::json Reports() const;

    eng::World& world_;
    Script script_;
    int currentStep_ = -1;
    std::string stepLabel_;
    std::string failure_;
    nlohmann::json scenes_ = nlohmann::json::array();  // {"scene", "frame", "time"} as each one opened
    nlohmann::json snapshots_ = nlohmann::json::object();
};

}  // namespace golf::runner
