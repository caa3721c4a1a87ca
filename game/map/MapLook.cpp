/*
 * Reads the colours and scenery of the map's worlds from a JSON file and checks them before
 * handing them out. Load fetches the text and Parse builds the result; the helpers below throw
 * LookError with the dotted path of the bad value, and Parse turns that into the error text. The
 * caller gets a complete MapLook or nullopt with a message.
 */
#include "game/map/MapLook.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace golf {
namespace {

using nlohmann::json;

// Carries a message from any depth of the reading up to Parse, so the helpers can return plain
// values.
struct LookError {
    std::string message;
};

// The result refers into the given JSON, so that must stay alive while it is used. The path serves
// only the message: path "worlds.a" with key "sprite" gives "worlds.a.sprite: missing".
const json& Field(const json& object, const std::string& path, const char* key) {
    if (!object.is_object()) throw LookError{path + ": expected an object"};
    auto it = object.find(key);
    if (it == object.end()) throw LookError{path + "." + key + ": missing"};
    return *it;
}

eng::Vector4 Colour(const json& object, const std::string& path, const char* key) {
    const json& c = Field(object, path, key);
    const std::string where = path + "." + key;
    if (!c.is_array() || c.size() != 3) throw LookError{where + ": expected [r, g, b]"};
    eng::Vector4 colour{0, 0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        // The type is tested first because get<double> on a non-number throws a JSON exception,
        // which Parse does not catch. The bounds 0 and 1 themselves pass.
        if (!c[i].is_number() || c[i].get<double>() < 0 || c[i].get<double>() > 1)
            throw LookError{where + ": expected numbers from 0 to 1"};
        colour[i] = c[i].get<float>();
    }
    return colour;
}

WorldLook ReadWorld(const json& w, const std::string& path) {
    WorldLook look;
    look.background = Colour(w, path, "background");
    look.path = Colour(w, path, "path");
    const json& scenery = Field(w, path, "scenery");
    const json& sprite = Field(scenery, path + ".scenery", "sprite");
    if (!sprite.is_string() || sprite.get<std::string>().empty())
        throw LookError{path + ".scenery.sprite: expected a sprite name"};
    look.scenerySprite = sprite.get<std::string>();
    look.sceneryColor = Colour(scenery, path + ".scenery", "color");
    return look;
}

}  // namespace

std::optional<MapLook> MapLook::Parse(std::string_view text, const std::vector<std::string>& worlds,
                                      std::string& error) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    try {
        MapLook look;
        const json& all = Field(root, "", "worlds");
        if (!all.is_object()) throw LookError{"worlds: expected an object"};
        // Worlds the caller did not ask for are read and checked too, so a broken extra one fails
        // the whole file.
        for (auto& [name, w] : all.items()) look.worlds_[name] = ReadWorld(w, "worlds." + name);
        for (const std::string& world : worlds)
            if (!look.Find(world)) throw LookError{"worlds." + world + ": missing"};
        return look;
    } catch (const LookError& e) {
        // The root has an empty path, so a missing "worlds" is reported as ".worlds: missing"; the
        // leading dot is cut off here.
        error = e.message.front() == '.' ? e.message.substr(1) : e.message;
        return std::nullopt;
    }
}

std::optional<MapLook> MapLook::Load(const std::filesystem::path& contentDir, const std::vector<std::string>& worlds,
                                     std::string& error) {
    const std::filesystem::path file = contentDir / kRelativePath;
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::optional<MapLook> look = Parse(text.str(), worlds, error);
    if (!look) error = file.string() + ": " + error;
    return look;
}

// The pointer refers into this MapLook and must not be kept after the object is gone.
const WorldLook* MapLook::Find(std::string_view world) const {
    auto it = worlds_.find(world);
    return it == worlds_.end() ? nullptr : &it->second;
}

}  // namespace golf
