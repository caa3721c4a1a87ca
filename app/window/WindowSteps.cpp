#include "app/window/WindowSteps.h"

#include "app/render/SceneObjects.h"
#include "app/runner/Runner.h"
#include "app/window/LiveCamera.h"
#include "app/window/Screenshot.h"
#include "app/window/WindowedApp.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace golf {

namespace {
nlohmann::json Point(eng::Vector3 p) { return {p.x, p.y, p.z}; }
}  // namespace

void RegisterWindowSteps(WindowedApp& app) {
    WindowedApp* a = &app;
    runner::Runner::RegisterStep("screenshot", [a](runner::Runner&, const nlohmann::json& step) -> runner::StepError {
        if (!step["screenshot"].is_string()) return "screenshot: expected a file name";
        art::Image image;
        a->Draw(false, &image);
        if (!WritePng(step["screenshot"].get<std::string>(), image)) return "screenshot: cannot write the file";
        return {};
    });
    runner::Runner::RegisterCondition("text", [a](const nlohmann::json& v) {
        if (!v.is_object() || !v.contains("name") || !v.contains("is")) return false;
        eng::GameObject* o = a->world().Find(v["name"].get<std::string>());
        auto* t = o ? o->GetComponent<eng::ui::Text>() : nullptr;
        return t && t->text == v["is"].get<std::string>();
    });
    runner::Runner::RegisterReport("screen", [a](nlohmann::json& out) {
        eng::World& world = a->world();
        render::SceneCamera cam = LiveCamera(world);
        eng::Vector2 size(float(a->window().width()), float(a->window().height()));
        nlohmann::json screen = {{"width", size.x}, {"height", size.y}};
        if (eng::GameObject* ball = render::FindBall(world))
            screen["ball"] = Point(cam.WorldToScreen(ball->transform().position(), size));
        if (auto cup = render::FindCup(world)) screen["cup"] = Point(cam.WorldToScreen(*cup, size));
        // Where each shown UI element is, by name (the first of a name), so tests can look there.
        nlohmann::json elements = nlohmann::json::object();
        for (auto* rt : world.FindObjectsOfType<eng::ui::RectTransform>()) {
            const std::string& name = rt->gameObject().name();
            if (elements.contains(name)) continue;
            eng::ui::Rect r = rt->screenRect();
            elements[name] = {r.min.x, r.min.y, r.size.x, r.size.y};
        }
        screen["ui"] = elements;
        out["screen"] = screen;
    });
}

}  // namespace golf
