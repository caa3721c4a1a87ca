/*
 * Turns the JSON text of the shop catalogue into typed lists and builds the names and picture keys
 * of items by kind. Content loads the file on first use through FromJson, which passes the four
 * lists one after another through ReadList and gives up at the first broken one. A caller
 * therefore gets all four lists checked or none, and can use a position in a list as the item
 * number.
 */
#include "game/economy/ShopCatalogue.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/economy/ContentFile.h"
#include "game/play/course/CourseRegistry.h"

namespace golf {

// Elimination effects are returned after the switch, so a value outside the enumerators also gets
// that list. The reference points into this catalogue and must not outlive it.
const std::vector<ShopItem>& ShopCatalogue::Items(ItemKind kind) const {
    switch (kind) {
        case ItemKind::Ball:
            return balls;
        case ItemKind::HoleEffect:
            return holeEffects;
        case ItemKind::EliminationEffect:
            break;
    }
    return eliminationEffects;
}

std::string ShopCatalogue::TypeString(ItemKind kind) {
    switch (kind) {
        case ItemKind::Ball:
            return "golf.ardo.ball";
        case ItemKind::HoleEffect:
            return "golf.ardo.hole";
        case ItemKind::EliminationEffect:
            break;
    }
    return "golf.ardo.eliminate";
}

std::string ShopCatalogue::Picture(ItemKind kind, int number) {
    const char* prefix = kind == ItemKind::Ball ? "ball/" : kind == ItemKind::HoleEffect ? "holefx/" : "elimfx/";
    return prefix + std::to_string(number);
}

namespace {

// Numbers 0..n-1 in order, names present, prices not negative.
template <class T>
bool ReadList(const nlohmann::json& j, const char* name, std::vector<T>& into, std::string& error,
              void (*fill)(const nlohmann::json&, T&)) {
    // A missing list becomes null, which is not an array, so it is an error. An empty list written
    // as [] is accepted.
    const auto& list = j.value(name, nlohmann::json());
    if (!list.is_array()) return error = std::string(name) + ": expected a list", false;
    for (const auto& e : list) {
        T item;
        // The null default makes an absent key fail the same test as a value of the wrong type. A
        // price of 2.0 fails too, as JSON parsing stores it as a float.
        if (!e.is_object() || !e.value("number", nlohmann::json()).is_number_integer() ||
            !e.value("price", nlohmann::json()).is_number_integer())
            return error = std::string(name) + ": every entry needs an integer number and price", false;
        item.number = e["number"].get<int>();
        item.price = e["price"].get<int>();
        item.name = e.value("name", "");
        fill(e, item);
        // Compared before the push, so into.size() is the index this entry will take. With two
        // entries stored only number 2 passes; a repeated 1 or a jump to 3 ends the read.
        if (item.number != int(into.size()))
            return error = std::string(name) + ": numbers must run 0, 1, 2, ... (found " + std::to_string(item.number) +
                           " at " + std::to_string(into.size()) + ")",
                   false;
        if (item.price < 0 || item.name.empty())
            return error = std::string(name) + " " + std::to_string(item.number) + ": needs a name and a price >= 0",
                   false;
        into.push_back(item);
    }
    return true;
}

}  // namespace

std::optional<ShopCatalogue> ShopCatalogue::FromJson(const std::string& text, std::string& error) {
    // With exceptions switched off, malformed text gives a discarded value. That is not an object,
    // so it takes the same error path as valid JSON of another type.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return error = "not a JSON object", std::nullopt;
    ShopCatalogue c;
    // The plus converts the lambda to a plain function pointer; ReadList could not deduce T from
    // the closure type.
    auto item = +[](const nlohmann::json& e, ShopItem& i) {
        i.premium = e.value("premium", false);
        i.effect = e.value("effect", false);
    };
    auto avatar = +[](const nlohmann::json& e, AvatarItem& a) { a.forSale = e.value("forSale", false); };
    if (!ReadList(j, "balls", c.balls, error, item) || !ReadList(j, "holeEffects", c.holeEffects, error, item) ||
        !ReadList(j, "eliminationEffects", c.eliminationEffects, error, item) ||
        !ReadList(j, "avatars", c.avatars, error, avatar))
        return std::nullopt;
    return c;
}

const ShopCatalogue& ShopCatalogue::Content() {
    // A local static is initialised once, even with several threads calling. A failed load is kept
    // as well: later calls return the same empty catalogue without reading the file again.
    static const ShopCatalogue catalogue = [] {
        std::string error;
        auto loaded = ParseContentFile(FindContentDir() / "economy" / "catalogue.json", error, FromJson);
        if (!loaded) eng::Log::Error("ShopCatalogue: " + error);
        return loaded.value_or(ShopCatalogue{});
    }();
    return catalogue;
}

}  // namespace golf
