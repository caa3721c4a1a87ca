#pragma once
// A fresh world for map tests: its own settings store, a 1280x720 screen, cleared statics, and the map scene or
// bare level buttons to press.
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/kit/Popups.h"
#include "game/backend/BackendManager.h"
#include "game/map/LevelMapsUI.h"
#include "game/map/MapLevelUI.h"
#include "game/match/MatchInfo.h"

namespace golf::test {

class MapTestWorld {
public:
    MapTestWorld() {
        ResetStatics();
        world.MakeCurrent();
        eng::Screen::SetSize(1280, 720);
        eng::ui::EventSystem::Install(world);
    }
    ~MapTestWorld() { ResetStatics(); }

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

    eng::World world;

private:
    static void ResetStatics() {
        eng::Time::Reset();
        eng::Log::Clear();
        eng::Input::Reset();
        eng::PlayerPrefs::Use(std::make_shared<eng::MemorySettingsStore>());
        eng::ui::Popups::ClearShown();
        MatchInfo::Reset();
        BackendManager::instance = nullptr;
    }
};

}  // namespace golf::test
