/*
 * Drives the game world from a script. Run takes the steps in order, and RunStep finds each one's
 * action key and either handles it here or passes the whole step to a registered handler.
 * Handlers, conditions and reporters sit in tables shared by every Runner, so they have to be
 * registered before the step that needs them runs. Frames go through Frame, which steps the world
 * and then calls onFrame. Reporters feed both the snapshots and the final output.
 */
#include "app/runner/Runner.h"

#include "engine/core/DebugActions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace golf::runner {
namespace {
// A static inside a function is built on first use, so a registration made during static
// initialisation in another source file still finds its table. The two tables below work the same
// way.
std::map<std::string, StepHandler>& Steps() {
    static std::map<std::string, StepHandler> steps;
    return steps;
}
std::map<std::string, Condition>& Conditions() {
    static std::map<std::string, Condition> conditions;
    return conditions;
}
std::map<std::string, Reporter>& Reporters() {
    static std::map<std::string, Reporter> reports;
    return reports;
}

float FrameTimeOf(const Runner& runner, const nlohmann::json& step) {
    if (step.contains("dt") && step["dt"].is_number() && step["dt"].get<double>() > 0) return step["dt"].get<float>();
    return runner.frameTime();
}

// Keys that label a step rather than name its action.
bool IsModifier(const std::string& key) { return key == "dt" || key == "timeout" || key == "label"; }
}  // namespace

Runner::Runner(eng::World& world, Script script) : world_(world), script_(std::move(script)) {
    world_.sceneLoaded().Add(this, [this] {
        scenes_.push_back(
            {{"scene", world_.activeScene()}, {"frame", eng::Time::frameCount}, {"time", eng::Time::time}});
    });
}

// The callback holds a raw pointer to this runner and has to leave the world first. The world must
// therefore outlive the runner.
Runner::~Runner() { world_.sceneLoaded().Remove(this); }

// A second registration under the same key replaces the first. RunStep tests its own action names
// before this table, so a handler registered as "load" or "wait" would not be reached.
void Runner::RegisterStep(const std::string& key, StepHandler handler) { Steps()[key] = std::move(handler); }
void Runner::RegisterCondition(const std::string& key, Condition condition) {
    Conditions()[key] = std::move(condition);
}
void Runner::RegisterReport(const std::string& key, Reporter reporter) { Reporters()[key] = std::move(reporter); }

void Runner::Frame(float frameSeconds) {
    world_.Step(frameSeconds > 0 ? frameSeconds : script_.frameTime);
    if (onFrame) onFrame(*this);
}

void Runner::RunFrames(int count, float frameSeconds) {
    for (int i = 0; i < count; ++i) Frame(frameSeconds);
}

bool Runner::Run(std::string& error) {
    for (size_t i = 0; i < script_.steps.size(); ++i) {
        // Index and label are set before the step runs, so that onFrame, called from inside it,
        // can tell which step it belongs to.
        currentStep_ = int(i);
        const auto& step = script_.steps[i];
        stepLabel_ = step.contains("label") && step["label"].is_string() ? step["label"].get<std::string>() : "";
        StepError failure = RunStep(step);
        if (!failure.empty()) {
            error = "steps[" + std::to_string(i) + "]: " + failure;
            // Kept for Output, which derives "completed" from this string being empty.
            failure_ = error;
            eng::Log::Error("runner: " + error);
            return false;
        }
    }
    return true;
}

StepError Runner::RunStep(const nlohmann::json& step) {
    // nlohmann::json iterates object keys in sorted order, so the first key by name that is
    // neither a modifier nor "args" picks the action, whatever the order in the script: {"wait":
    // 1, "frames": 5} runs five frames and does not wait.
    for (auto& [key, value] : step.items()) {
        if (IsModifier(key)) continue;
        float dt = FrameTimeOf(*this, step);
        if (key == "load") {
            if (!value.is_string()) return "load: expected a scene name";
            std::string scene = value.get<std::string>();
            if (!eng::World::HasScene(scene)) return "load: no scene is called \"" + scene + "\"";
            world_.LoadScene(scene);
            Frame(dt);  // the load happens at the end of this frame
            return {};
        }
        if (key == "frames") {
            if (!value.is_number_integer() || value.get<int>() < 0) return "frames: expected a whole number";
            RunFrames(value.get<int>(), dt);
            return {};
        }
        if (key == "wait") {
            if (!value.is_number() || value.get<double>() < 0) return "wait: expected seconds";
            // Measured in game time from now; a wait of 0 runs no frame. The small tolerance in
            // the loop stops rounding in the summed frame times from costing one frame more.
            double end = eng::Time::time + value.get<double>();
            while (eng::Time::time + 1e-6 < end) Frame(dt);
            return {};
        }
        if (key == "until") return Until(step);
        if (key == "snapshot") return Snapshot(value);
        if (key == "debug") {
            std::string name = value.is_string() ? value.get<std::string>() : "";
            if (name.empty()) return "debug: expected an action name";
            nlohmann::json args = step.contains("args") ? step["args"] : nlohmann::json::object();
            if (!eng::DebugActions::Call(name, args)) return "debug: no action is called \"" + name + "\"";
            return {};
        }
        // Belongs to "debug" and sorts before it, so it has to be passed over here or it would be
        // reported as an unknown action.
        if (key == "args") continue;
        auto it = Steps().find(key);
        if (it == Steps().end()) return "unknown action \"" + key + "\"";
        return it->second(*this, step);
    }
    // Reached by an empty step or one holding nothing but modifiers and "args".
    return "no action in step";
}

// All keys must hold. False with `error` empty means "not yet" and Until keeps running frames;
// false with `error` filled ends the step at once.
bool Runner::Holds(const nlohmann::json& condition, std::string& error) const {
    for (auto& [key, value] : condition.items()) {
        if (key == "log") {
            if (!value.is_string()) {
                error = "until: log: expected text";
                return false;
            }
            if (!eng::Log::Contains(value.get<std::string>())) return false;
            continue;
        }
        if (key == "scene") {
            if (world_.activeScene() != value) return false;
            continue;
        }
        auto it = Conditions().find(key);
        if (it == Conditions().end()) {
            error = "until: unknown condition \"" + key + "\"";
            return false;
        }
        if (!it->second(value)) return false;
    }
    return true;
}

StepError Runner::Until(const nlohmann::json& step) {
    const auto& condition = step["until"];
    if (!condition.is_object() || condition.empty()) return "until: expected a condition object";
    double timeout = step.contains("timeout") && step["timeout"].is_number() ? step["timeout"].get<double>() : 30.0;
    float dt = FrameTimeOf(*this, step);
    double end = eng::Time::time + timeout;
    std::string error;
    while (true) {
        // Tested before the clock, so a condition that already holds costs no frame, and the frame
        // that reaches the timeout still gets its check. A timeout of 0 means a single check.
        if (Holds(condition, error)) return {};
        if (!error.empty()) return error;
        if (eng::Time::time >= end)
            return "until: " + condition.dump() + " did not hold within " + std::to_string(timeout) + " s of game time";
        Frame(dt);
    }
}

StepError Runner::Snapshot(const nlohmann::json& name) {
    if (!name.is_string() || name.get<std::string>().empty()) return "snapshot: expected a name";
    // A name can be used once per run; a repeat fails the step instead of overwriting the earlier
    // snapshot.
    if (snapshots_.contains(name.get<std::string>())) return "snapshot: \"" + name.get<std::string>() + "\" is taken";
    nlohmann::json taken = Reports();
    // Set after the reports have run, so these two values win over a reporter that writes the same
    // keys.
    taken["scene"] = world_.activeScene();
    taken["time"] = eng::Time::time;
    snapshots_[name.get<std::string>()] = std::move(taken);
    return {};
}

nlohmann::json Runner::Reports() const {
    nlohmann::json out = nlohmann::json::object();
    // The registered key only fixes the calling order and what a later registration replaces; the
    // section's name is whatever the reporter writes into `out`.
    for (auto& [key, reporter] : Reporters()) reporter(out);
    return out;
}

nlohmann::json Runner::Output() const {
    nlohmann::json out;
    out["scene"] = world_.activeScene();
    out["completed"] = failure_.empty();
    if (!failure_.empty()) out["error"] = failure_;
    out["time"] = eng::Time::time;
    out["frames"] = eng::Time::frameCount;
    nlohmann::json log = nlohmann::json::array();
    for (const auto& line : eng::Log::Lines())
        log.push_back({{"level", eng::ToString(line.level)}, {"text", line.text}});
    out["log"] = log;
    nlohmann::json objects = nlohmann::json::object();
    for (const auto& name : script_.track) {
        if (eng::GameObject* o = world_.Find(name)) {
            auto p = o->transform().position();
            objects[name] = {p.x, p.y, p.z};
        } else {
            // Null marks a tracked name that Find does not resolve now, which keeps it distinct
            // from an object standing at the origin.
            objects[name] = nullptr;
        }
    }
    out["objects"] = objects;
    out["scenes"] = scenes_;
    out["snapshots"] = snapshots_;
    // Merged last, so a report that writes a key already set above replaces that value.
    out.update(Reports());
    return out;
}

}  // namespace golf::runner
