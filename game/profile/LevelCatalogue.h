#pragma once
// The single-player level catalogue, read from content/catalogue/levels.json: every map level's number (1 up),
// world, map, hole, resource name "{World}{Map}_{Hole}" and par, plus the par LevelParSettings writes for it.
// The file is the one source of truth; a malformed file gives an error naming the field and no catalogue.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace golf {

struct LevelEntry {
    int number = 0;  // 1..152 in catalogue order
    std::string world;
    int map = 0;       // 1.. within the world
    int hole = 0;      // 1..8 within the map
    std::string name;  // "River1_1": the course resource and the stem of the par and score keys
    bool oneShot = false;
    int par = 0;       // the par the hole is played and scored with; the one-shot par on hole-in-one maps
    int tablePar = 0;  // the par LevelParSettings stores, which differs from `par` on a few holes
};

struct LevelCatalogueLoad;

class LevelCatalogue {
public:
    static constexpr const char* kRelativePath = "catalogue/levels.json";

    static LevelCatalogueLoad Parse(std::string_view text);
    // Reads <contentDir>/catalogue/levels.json.
    static LevelCatalogueLoad Load(const std::filesystem::path& contentDir);

    const std::vector<LevelEntry>& levels() const { return levels_; }
    // Map names ("Desert1") in the order LevelParSettings writes them.
    const std::vector<std::string>& parTableOrder() const { return parTableOrder_; }
    int holesPerMap() const { return holesPerMap_; }

    // Null when there is no such level.
    const LevelEntry* Find(int number) const;
    const LevelEntry* Find(std::string_view name) const;

    static std::string HoleName(std::string_view world, int map, int hole);

private:
    std::vector<LevelEntry> levels_;
    std::vector<std::string> parTableOrder_;
    int holesPerMap_ = 8;
};

struct LevelCatalogueLoad {
    std::optional<LevelCatalogue> catalogue;
    std::string error;  // empty on success
};

}  // namespace golf
