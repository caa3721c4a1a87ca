#pragma once
// The music of the menu and the map: one looping source that the scenes with music share, carried over each scene
// load, so that going from the menu to the map and back plays the tune on rather than from its start. A scene
// that does not ask for it (a play scene) ends it as it opens, silencing the tune. It is heard while the player's
// music toggle is on; the toggle holds for the session (nothing stores it), and a new session starts with the
// music on.
#include "engine/core/Component.h"

namespace eng {
class World;
}

namespace golf {

class AudioSource;

class MenuMusic : public eng::Component {
public:
    static constexpr const char* kGroup = "UI";
    static constexpr const char* kClip = "MenuMusic";
    static constexpr float kSeconds = 8;  // the clip's length, so the loop starts again as it ends

    static bool on();
    static void SetOn(bool on);
    // For the scene being built: the object "Music" with its source, the one the last scene had or a new one,
    // playing from now on when the toggle is on.
    static AudioSource& Create(eng::World& world);

    void Awake() override;
    void OnDestroy() override;

private:
    void EndUnlessAsked();
    int scene_ = 0;  // the scene that last asked for the music
};

}  // namespace golf
