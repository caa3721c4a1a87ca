#pragma once
// The seam to the avatar picture list, for the libraries below the shop (lobbies, match lists, leaderboards):
// which sprite shows avatar number N and how many avatars there are. AvatarSelector plugs itself in while it
// lives; until then the pictures are the catalogue's own "avatar/N" and the count is read from the catalogue file.
#include <filesystem>
#include <functional>
#include <string>

namespace golf {

class AvatarPictures {
public:
    // The renderer's name for catalogue avatar N's picture.
    static std::string CataloguePicture(int avatar) { return "avatar/" + std::to_string(avatar); }
    // How many avatars content/economy/catalogue.json lists ("avatars"); 0 with `error` set when the file is
    // missing or has no avatar list, so that a roster check against it fails loudly instead of passing.
    static int CatalogueCount(const std::filesystem::path& contentDir, std::string& error);

    // Avatar N's sprite. Another player's avatar text is not checked: a negative number shows avatar 0, and the
    // plugged list maps numbers past its end to its first picture.
    static std::string SpriteOf(int avatar);
    // An empty function goes back to the catalogue's pictures.
    static void Use(std::function<std::string(int)> lookup);
};

}  // namespace golf
