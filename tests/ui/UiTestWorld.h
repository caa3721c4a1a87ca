#pragma once
// A fresh world for menu tests: its own settings store, a 1920x1080 screen, cleared platform statics (the music
// back on, as a new session has it), and
// helpers to step game time and to press elements as a player would.
#include <memory>

#include "engine/audio/SoundPlayer.h"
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
#include "engine/ui/UiBuilder.h"
#include "engine/ui/kit/Popups.h"
#include "game/ui/MenuMusic.h"

namespace golf::test {

class UiTestWorld {
public:
    static constexpr float kFrame = 1.0f / 60;

    UiTestWorld() {
        ResetStatics();
        world.MakeCurrent();
        eng::ui::EventSystem::Install(world);
        canvas = &eng::ui::CreateCanvas(world, "Canvas");
    }
    ~UiTestWorld() { ResetStatics(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    // Frames until at least this much more game time has passed.
    void Seconds(double seconds) {
        const double end = eng::Time::time + seconds;
        while (eng::Time::time < end - 1e-9) world.Step(kFrame);
    }
    void Click(const eng::GameObject& element) {
        const eng::Vector2 at = eng::ui::RectTransform::Of(element)->screenRect().center();
        eng::InputFeed::MouseDown(at);
        world.Step(kFrame);
        eng::InputFeed::MouseUp(at);
        Frames(2);
    }
    static int PlayedCount(const std::string& name) {
        int n = 0;
        for (const auto& s : eng::audio::SoundPlayer::Played()) n += s.name == name;
        return n;
    }

    eng::World world;
    eng::GameObject* canvas = nullptr;

private:
    static void ResetStatics() {
        eng::Time::Reset();
        eng::Log::Clear();
        eng::Input::Reset();
        eng::InputFeed::Reset();
        eng::Screen::SetSize(1920, 1080);
        eng::PlayerPrefs::Use(std::make_shared<eng::MemorySettingsStore>());
        eng::ui::Popups::ClearShown();
        eng::audio::SoundPlayer::Reset();
        golf::MenuMusic::SetOn(true);
    }
};

}  // namespace golf::test
