#include "game/backend/AvatarPictures.h"

namespace golf {
namespace {

std::function<std::string(int)>& Lookup() {
    static std::function<std::string(int)> lookup;
    return lookup;
}

}  // namespace

std::string AvatarPictures::SpriteOf(int avatar) {
    if (Lookup()) return Lookup()(avatar);
    return "Avatar" + std::to_string(avatar >= 0 && avatar < DefaultCount ? avatar : 0);
}

void AvatarPictures::Use(std::function<std::string(int)> lookup) { Lookup() = std::move(lookup); }

}  // namespace golf
