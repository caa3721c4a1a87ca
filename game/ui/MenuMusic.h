#pragma once
// The music of the menu and the map: each scene's looping music source, heard while the player's music toggle is
// on. The toggle holds for the session (nothing stores it), so the map plays what was chosen in the menu; a new
// session starts with the music on. Play scenes have no music source.
namespace eng {
class World;
}

namespace golf {

class AudioSource;

class MenuMusic {
public:
    static constexpr const char* kGroup = "UI";
    static constexpr const char* kClip = "MenuMusic";
    static constexpr float kSeconds = 8;  // the clip's length, so the loop starts again as it ends

    static bool on();
    static void SetOn(bool on);
    // The scene's object "Music" with its source, playing from now on when the toggle is on.
    static AudioSource& Create(eng::World& world);
};

}  // namespace golf
