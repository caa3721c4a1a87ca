#pragma once
// A world with input and the UI event system installed, a screen of a chosen size, one canvas, and pointer
// gestures fed frame by frame the way the app does it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBuilder.h"

namespace uitest {

class UiTestWorld {
public:
    explicit UiTestWorld(int width = 1920, int height = 1080) {
        eng::Input::Reset();
        eng::Screen::SetSize(width, height);
        world = std::make_unique<eng::World>();
        events = &eng::ui::EventSystem::Install(*world);
        canvas = &eng::ui::CreateCanvas(*world, "Canvas");
    }
    ~UiTestWorld() {
        world.reset();
        eng::Input::Reset();
        eng::Screen::SetSize(1920, 1080);
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) world->Step(1.0f / 60);
    }
    void Tap(eng::Vector2 at) {
        eng::InputFeed::MouseDown(at);
        Frame();
        eng::InputFeed::MouseUp(at);
        Frame();
    }
    // Down at from, `steps` frames of even moves to to, then up at to.
    void Drag(eng::Vector2 from, eng::Vector2 to, int steps) {
        eng::InputFeed::MouseDown(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            eng::InputFeed::MouseMove(from + (to - from) * (float(i) / float(steps)));
            Frame();
        }
        eng::InputFeed::MouseUp(to);
        Frame();
    }

    std::unique_ptr<eng::World> world;
    eng::ui::EventSystem* events = nullptr;
    eng::GameObject* canvas = nullptr;
};

}  // namespace uitest
