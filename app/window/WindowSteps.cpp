#include "app/window/WindowSteps.h"

#include "app/render/SceneObjects.h"
#include "app/runner/Runner.h"
#include "app/window/Screenshot.h"
#include "app/window/WindowedApp.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/play/shot/BallCamera.h"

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
    runner::Runner::RegisterReport("screen", [a](nlohmann::json& out) {
        // The game's own projection (the aiming widget's), not the renderer's, so tests compare the two.
        eng::World& world = a->world();
        eng::CameraView view = BallCamera::Current(world);
        eng::Vector2 size(float(a->window().width()), float(a->window().height()));
        nlohmann::json screen = {{"width", size.x}, {"height", size.y}};
        if (eng::GameObject* ball = render::FindBall(world)) {
            eng::Vector3 centre = ball->transform().position();
            eng::Vector3 c = BallCamera::WorldToScreenPoint(view, size, centre);
            screen["ball"] = Point(c);
            // The ball mesh is a unit-diameter sphere scaled to the ball's size.
            eng::Vector3 rim = centre + view.rotation * eng::vec3::right * (ball->transform().lossyScale().x * 0.5f);
            screen["ballRadius"] =
                glm::length(eng::Vector2(BallCamera::WorldToScreenPoint(view, size, rim)) - eng::Vector2(c));
        }
        if (auto cup = render::FindCup(world)) screen["cup"] = Point(BallCamera::WorldToScreenPoint(view, size, *cup));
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
