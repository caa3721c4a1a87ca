#pragma once
// How each world's map pages look, read from content/map/looks.json: the page background, the path joining
// the level buttons, and the scenery shape scattered around them. Colours are [r, g, b] in 0..1. Every world of
// the level catalogue needs an entry; a malformed file gives an error naming the field and no looks.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace golf {

struct WorldLook {
    eng::Vector4 background;
    eng::Vector4 path;
    std::string scenerySprite;
    eng::Vector4 sceneryColor;
};

class MapLook {
public:
    static constexpr const char* kRelativePath = "map/looks.json";

    // `worlds`: the worlds that must have a look.
    static std::optional<MapLook> Parse(std::string_view text, const std::vector<std::string>& worlds,
                                        std::string& error);
    static std::optional<MapLook> Load(const std::filesystem::path& contentDir, const std::vector<std::string>& worlds,
                                       std::string& error);

    const WorldLook* Find(std::string_view world) const;

private:
    std::map<std::string, WorldLook, std::less<>> worlds_;
};

}  // namespace golf
