#pragma once
// Tests that draw a world of their own through the game's window in the test's own process: boxes to draw, frames
// to read back. A test's SetUp builds its world, then `app_` over it.
#include <SDL.h>

#include <memory>
#include <utility>

#include "WindowTestBase.h"
#include "app/window/WindowedApp.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace golf::testing {

class InProcessAppTest : public WindowTestBase {
protected:
    void TearDown() override {
        app_.reset();
        SDL_Quit();
        eng::Time::unscaledTime = 0;
    }
    eng::MeshRenderer& Add(const char* name, std::shared_ptr<eng::Mesh> mesh, eng::Vector3 at, eng::Vector4 color) {
        eng::GameObject& o = world_.CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<eng::MeshFilter>().mesh = std::move(mesh);
        auto& r = o.AddComponent<eng::MeshRenderer>();
        r.material.color = color;
        return r;
    }
    art::Image Frame() {
        art::Image shot;
        app_->Draw(false, &shot);
        return shot;
    }

    eng::World world_;
    std::unique_ptr<WindowedApp> app_;
};

}  // namespace golf::testing
