#pragma once
// The seam to the avatar picture list: which sprite shows avatar number N. The shop's avatar list plugs its own
// lookup in; until it does, avatars are the sprites "Avatar0" .. "Avatar22". A number outside the list (another
// player's avatar text is not checked) shows avatar 0.
#include <functional>
#include <string>

namespace golf {

class AvatarPictures {
public:
    static constexpr int DefaultCount = 23;
    static std::string SpriteOf(int avatar);
    // An empty function goes back to the default list.
    static void Use(std::function<std::string(int)> lookup);
};

}  // namespace golf
