#include "game/ui/MenuMusic.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/AudioSource.h"

namespace golf {

namespace {
bool& On() {
    static bool on = true;
    return on;
}
}  // namespace

bool MenuMusic::on() { return On(); }
void MenuMusic::SetOn(bool on) { On() = on; }

AudioSource& MenuMusic::Create(eng::World& world) {
    eng::audio::SoundPlayer::Register(kGroup, {kClip});
    return world.CreateObject("Music").AddComponentWith<AudioSource>([](AudioSource& s) {
        s.group = kGroup;
        s.clip = kClip;
        s.loop = true;
        s.length = kSeconds;
        s.playOnEnable = true;
        s.SetEnabled(On());
    });
}

}  // namespace golf
