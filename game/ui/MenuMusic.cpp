/*
 * Keeps one looping source alive across scene loads and ends it when a scene opens without asking
 * for it. Create stamps the active scene's id on the object, and the sceneLoaded listener compares
 * that stamp with the scene now active.
 */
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
// Only the flag changes here; Create passes it to the source.
void MenuMusic::SetOn(bool on) { On() = on; }

AudioSource& MenuMusic::Create(eng::World& world) {
    MenuMusic* music = world.FindObjectOfType<MenuMusic>();
    if (!music) {
        eng::audio::SoundPlayer::Register(kGroup, {kClip});
        eng::GameObject& object = world.CreateObject("Music");
        world.DontDestroyOnLoad(object);
        object.AddComponentWith<AudioSource>([](AudioSource& s) {
            s.group = kGroup;
            s.clip = kClip;
            s.loop = true;
            s.length = kSeconds;
            s.playOnEnable = true;
        });
        music = &object.AddComponent<MenuMusic>();
    }
    // Stamped on a reused object too: otherwise EndUnlessAsked would find the previous scene's id
    // and destroy the music.
    music->scene_ = world.activeSceneId();
    AudioSource& source = *music->GetComponent<AudioSource>();
    // Already playing when the toggle is on: the tune goes on where it is.
    source.SetEnabled(On());
    return source;
}

void MenuMusic::Awake() {
    world().sceneLoaded().Add(this, [this] { EndUnlessAsked(); });
}

void MenuMusic::OnDestroy() { world().sceneLoaded().Remove(this); }

void MenuMusic::EndUnlessAsked() {
    if (scene_ != world().activeSceneId()) world().DestroyImmediate(&gameObject());
}

}  // namespace golf
