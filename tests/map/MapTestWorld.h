#pragma once
// A fresh world for map tests: the play tests' clean world (its own settings store, cleared statics), a 1280x720
// screen, no backend, and bare level buttons to press.
#include <memory>
#include <string>

#include "PlayTestWorld.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/backend/BackendManager.h"
#include "game/map/LevelMapsUI.h"
#include "game/map/MapLevelUI.h"

namespace golf::test {

class MapTestWorld {
public:
    MapTestWorld() {
        BackendManager::instance = nullptr;
        eng::Screen::SetSize(1280, 720);
        eng::ui::EventSystem::Install(world);
    }
    ~MapTestWorld() { BackendManager::instance = nullptr; }

    void Frames(int count, float frameSeconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i) world.Step(frameSeconds);
    }
    // A finger down and up on the element's centre.
    void Click(eng::GameObject& element) {
        const eng::Vector2 at = eng::ui::RectTransform::Of(element)->screenRect().center();
        eng::InputFeed::MouseMove(at);
        eng::InputFeed::MouseDown(at);
        Frames(1);
        eng::InputFeed::MouseUp(at);
        Frames(2);
    }
    // Level buttons 1..count without a map scene around them, and the map screen that refreshes them.
    LevelMapsUI& Buttons(int count) {
        for (int n = 1; n <= count; ++n) {
            auto& level = world.CreateObject("MapLevel" + std::to_string(n)).AddComponent<MapLevelUI>();
            level.levelNumber = n;
            level.Sender = "Level" + std::to_string(n);
            for (int s = 0; s < 3; ++s)
                level.stars.push_back(&world.CreateObject("Star" + std::to_string(s), &level.transform()));
        }
        return world.CreateObject("LevelMapsUI").AddComponent<LevelMapsUI>();
    }
    MapLevelUI& Level(int n) { return *world.Find("MapLevel" + std::to_string(n))->GetComponent<MapLevelUI>(); }

    PlayTestWorld play{true};
    eng::World& world = play.world;
};

}  // namespace golf::test
