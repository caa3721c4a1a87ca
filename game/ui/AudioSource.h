#pragma once
// A sound source on a menu object: one clip of the sound player, played once or looped. Disabling the component
// stops it, silencing its clip; a disabled source plays nothing. "Playing" lasts the clip's length in game time, so a
// source reads as busy while its clip would still be heard. A loop started while nothing could be heard (master
// volume 0, muted) starts its clip as soon as the volume comes up.
#include <string>

#include "engine/core/Component.h"

namespace golf {

class AudioSource : public eng::Component {
public:
    std::string group = "UI";
    std::string clip;
    float length = 0.2f;  // seconds the clip lasts
    bool loop = false;
    bool playOnEnable = false;

    void Play();
    void Stop();
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    bool Sounding() const;  // whether its clip is still heard, enabled or not
    bool playing_ = false;
    bool heard_ = false;  // whether the sound player played the clip (not at master volume 0 or muted)
    double startedAt_ = 0;
};

}  // namespace golf
