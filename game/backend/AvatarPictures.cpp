/*
 * Tells which sprite shows an avatar and how many avatars the catalogue lists. A single
 * process-wide function decides the sprite while one is set; otherwise the number itself makes the
 * name, with -3 giving "avatar/0".
 */
#include "game/backend/AvatarPictures.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace golf {
namespace {

std::function<std::string(int)>& Lookup() {
    static std::function<std::string(int)> lookup;
    return lookup;
}

}  // namespace

int AvatarPictures::CatalogueCount(const std::filesystem::path& contentDir, std::string& error) {
    const std::filesystem::path file = contentDir / "economy" / "catalogue.json";
    std::ifstream in(file);
    if (!in) return error = file.string() + ": cannot read", 0;
    // Parsing without exceptions turns broken JSON into a discarded value, which fails is_object()
    // below.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("avatars") || !j["avatars"].is_array() || j["avatars"].empty())
        return error = file.string() + ": no avatar list", 0;
    return int(j["avatars"].size());
}

std::string AvatarPictures::SpriteOf(int avatar) {
    if (Lookup()) return Lookup()(avatar);
    return CataloguePicture(avatar < 0 ? 0 : avatar);
}

void AvatarPictures::Use(std::function<std::string(int)> lookup) { Lookup() = std::move(lookup); }

}  // namespace golf
