/*
 * Turns the catalogue's JSON text into a flat, numbered list of holes, giving either a complete
 * catalogue or one error text. Load reads the file and hands its text to Parse, which takes the
 * maps first and then the par table that refers to them by name. The helpers throw a Failure
 * carrying the field's path at the first bad field, and Parse catches it and returns that text.
 * The numeric Find relies on a level's number being its position in the list plus one.
 */
#include "game/profile/LevelCatalogue.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace golf {

namespace {

using Json = nlohmann::json;

struct Failure {
    std::string what;
};

// `path` is the prefix with its trailing dot, so a missing key reads "maps[2].world: missing". The
// check comes first because [] on a const object needs the key to exist. The result refers into
// the parsed document and lives no longer than it.
const Json& Field(const Json& object, const std::string& key, const std::string& path) {
    if (!object.is_object() || !object.contains(key)) throw Failure{path + key + ": missing"};
    return object[key];
}

int WholeNumber(const Json& value, const std::string& path, int min) {
    // A number written as 4.0 is a float to the JSON library and is refused here, even though its
    // value is whole.
    if (!value.is_number_integer()) throw Failure{path + ": expected a whole number"};
    const int v = value.get<int>();
    if (v < min) throw Failure{path + ": expected at least " + std::to_string(min)};
    return v;
}

std::string Text(const Json& value, const std::string& path) {
    if (!value.is_string() || value.get<std::string>().empty()) throw Failure{path + ": expected text"};
    return value.get<std::string>();
}

}  // namespace

std::string LevelCatalogue::HoleName(std::string_view world, int map, int hole) {
    return std::string(world) + std::to_string(map) + "_" + std::to_string(hole);
}

LevelCatalogueLoad LevelCatalogue::Parse(std::string_view text) {
    // With the last argument false, malformed text gives a discarded value instead of an
    // exception.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return {std::nullopt, "not valid JSON"};
    LevelCatalogue c;
    try {
        c.holesPerMap_ = WholeNumber(Field(json, "holesPerMap", ""), "holesPerMap", 1);
        const int oneShotPar = WholeNumber(Field(json, "oneShotPar", ""), "oneShotPar", 1);
        const Json& maps = Field(json, "maps", "");
        if (!maps.is_array() || maps.empty()) throw Failure{"maps: expected a list of maps"};
        // Used twice: it catches a map listed twice while the maps are read, then the par table's
        // order list uses it up name by name.
        std::set<std::string> mapNames;
        for (size_t m = 0; m < maps.size(); ++m) {
            const std::string path = "maps[" + std::to_string(m) + "].";
            const std::string world = Text(Field(maps[m], "world", path), path + "world");
            const int map = WholeNumber(Field(maps[m], "map", path), path + "map", 1);
            if (!mapNames.insert(world + std::to_string(map)).second)
                throw Failure{path + "map: " + world + std::to_string(map) + " is listed twice"};
            const bool oneShot = maps[m].value("oneShot", false);
            // A one-shot map keeps this fill, so all its holes get oneShotPar and its "par" list
            // is not even looked at.
            std::vector<int> pars(size_t(c.holesPerMap_), oneShotPar);
            if (!oneShot) {
                const Json& par = Field(maps[m], "par", path);
                if (!par.is_array() || par.size() != size_t(c.holesPerMap_))
                    throw Failure{path + "par: expected " + std::to_string(c.holesPerMap_) + " whole numbers"};
                for (size_t h = 0; h < par.size(); ++h)
                    pars[h] = WholeNumber(par[h], path + "par[" + std::to_string(h) + "]", 1);
            }
            for (int hole = 1; hole <= c.holesPerMap_; ++hole) {
                LevelEntry e;
                // Numbers run on across maps. With 8 holes per map, hole 3 of the second map finds
                // 10 levels stored and becomes number 11.
                e.number = int(c.levels_.size()) + 1;
                e.world = world;
                e.map = map;
                e.hole = hole;
                e.name = HoleName(world, map, hole);
                e.oneShot = oneShot;
                e.par = pars[size_t(hole - 1)];
                // The table's par starts equal to the played par; the differences below replace it
                // for the holes they name.
                e.tablePar = e.par;
                c.levels_.push_back(std::move(e));
            }
        }
        const Json& table = Field(json, "parTable", "");
        const Json& order = Field(table, "order", "parTable.");
        if (!order.is_array() || order.size() != mapNames.size())
            throw Failure{"parTable.order: expected every map once"};
        for (size_t i = 0; i < order.size(); ++i) {
            std::string name = Text(order[i], "parTable.order[" + std::to_string(i) + "]");
            // Erasing each name as it is met refuses unknown and repeated maps alike. Together
            // with the equal length checked above, this proves that the order holds every map
            // exactly once.
            if (mapNames.erase(name) != 1)
                throw Failure{"parTable.order[" + std::to_string(i) + "]: " + name +
                              " is not a map or is listed twice"};
            c.parTableOrder_.push_back(std::move(name));
        }
        const Json& differences = Field(table, "differences", "parTable.");
        if (!differences.is_object()) throw Failure{"parTable.differences: expected an object"};
        for (auto& [name, par] : differences.items()) {
            auto it = std::find_if(c.levels_.begin(), c.levels_.end(), [&](auto& e) { return e.name == name; });
            if (it == c.levels_.end()) throw Failure{"parTable.differences." + name + ": no such hole"};
            it->tablePar = WholeNumber(par, "parTable.differences." + name, 1);
        }
    } catch (const Failure& f) {
        // The half-filled catalogue is dropped here, so a caller never sees part of one.
        return {std::nullopt, f.what};
    }
    return {std::move(c), {}};
}

LevelCatalogueLoad LevelCatalogue::Load(const std::filesystem::path& contentDir) {
    const std::filesystem::path file = contentDir / kRelativePath;
    std::ifstream in(file);
    if (!in) return {std::nullopt, file.string() + ": cannot be read"};
    std::stringstream text;
    text << in.rdbuf();
    LevelCatalogueLoad result = Parse(text.str());
    if (!result.catalogue) result.error = file.string() + ": " + result.error;
    return result;
}

// Level 1 sits at index 0; zero, negative and too large numbers give null. The pointer leads into
// this catalogue's own list, so it must not outlive the catalogue.
const LevelEntry* LevelCatalogue::Find(int number) const {
    if (number < 1 || number > int(levels_.size())) return nullptr;
    return &levels_[size_t(number - 1)];
}

const LevelEntry* LevelCatalogue::Find(std::string_view name) const {
    for (const LevelEntry& e : levels_)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace golf
