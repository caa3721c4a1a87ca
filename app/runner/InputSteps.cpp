/*
 * Turns script steps into events on eng::InputFeed and then runs game frames, so the world meets
 * them as it would a real pointer or keyboard. Each handler checks its JSON before it feeds any
 * input and answers with a message on bad data or an empty string on success. Drags and clicks
 * share DragPointer, a click being a drag that stays in one place. The handlers can be reached
 * from a script once RegisterInputSteps has put them in the runner's table.
 */
#include "app/runner/InputSteps.h"

#include "app/runner/Runner.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/RectTransform.h"

namespace golf::runner {
namespace {

bool ReadPoint(const nlohmann::json& j, eng::Vector2& point) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    point = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

}  // namespace

// What a finger does. Without the release the finger stays down, so a following step (a screenshot of the
// pull) sees the drag in progress.
void DragPointer(Runner& runner, eng::Vector2 from, eng::Vector2 to, int frames, float dt, bool release) {
    eng::InputFeed::MouseMove(from);
    eng::InputFeed::MouseDown(from);
    runner.Frame(dt);
    // Counts from 1 because the press already had its own frame at `from`: with frames = 4 the
    // pointer stands at 1/4, 1/2, 3/4 and then the full distance. A released drag takes frames + 2
    // game frames.
    for (int i = 1; i <= frames; ++i) {
        eng::InputFeed::MouseMove(from + (to - from) * (float(i) / float(frames)));
        runner.Frame(dt);
    }
    if (!release) return;
    eng::InputFeed::MouseUp(to);
    runner.Frame(dt);
}

namespace {

// Hands on a zero or negative dt as it is; Runner::Frame then puts the script's frame time in its
// place.
float StepDt(const Runner& runner, const nlohmann::json& step) {
    return step.contains("dt") && step["dt"].is_number() ? step["dt"].get<float>() : runner.frameTime();
}

StepError DragStep(Runner& runner, const nlohmann::json& step) {
    const auto& drag = step["drag"];
    eng::Vector2 from, to;
    if (!drag.is_object() || !ReadPoint(drag.value("from", nlohmann::json()), from) ||
        !ReadPoint(drag.value("to", nlohmann::json()), to))
        return "drag: expected {\"from\": [x, y], \"to\": [x, y], \"frames\": N}";
    int frames = drag.value("frames", 10);
    // With 0 the loop in DragPointer would not run, and the pointer would jump to the end at the
    // release without a drag.
    if (frames < 1) return "drag: frames: expected at least 1";
    DragPointer(runner, from, to, frames, StepDt(runner, step), drag.value("release", true));
    return {};
}

StepError ClickStep(Runner& runner, const nlohmann::json& step) {
    if (!step["click"].is_string()) return "click: expected the name of a UI element";
    std::string name = step["click"].get<std::string>();
    eng::GameObject* object = runner.world().Find(name);
    if (!object) return "click: no active object is called \"" + name + "\"";
    auto* rect = object->GetComponent<eng::ui::RectTransform>();
    if (!rect) return "click: \"" + name + "\" is not a UI element";
    eng::Vector2 at = rect->screenRect().center();
    DragPointer(runner, at, at, 1, StepDt(runner, step));
    return {};
}

// One frame's worth of typing; a field takes what arrives while it has the focus.
StepError TypeStep(Runner& runner, const nlohmann::json& step) {
    if (!step["type"].is_string() || step["type"].get<std::string>().empty()) return "type: expected the text to type";
    eng::InputFeed::Type(step["type"].get<std::string>());
    runner.Frame(StepDt(runner, step));
    return {};
}

}  // namespace

void RegisterInputSteps() {
    Runner::RegisterStep("drag", DragStep);
    Runner::RegisterStep("click", ClickStep);
    Runner::RegisterStep("type", TypeStep);
}

}  // namespace golf::runner
