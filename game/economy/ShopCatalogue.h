#pragma once
// What the shop sells, as content (content/economy/catalogue.json): the cosmetic items of each kind and the
// avatars. Item numbers run from 0 without gaps, so a number is also the index of the item's picture.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/AvatarPictures.h"

namespace golf {

enum class ItemKind { Ball, HoleEffect, EliminationEffect };

struct ShopItem {
    int number = 0;
    std::string name;
    bool premium = false;  // priced in gold, else in cash
    int price = 0;
    bool effect = false;  // a ball skin that carries its own effect
};

struct AvatarItem {
    int number = 0;
    std::string name;
    bool forSale = false;  // bought with gold; the others are free to choose
    int price = 0;
};

struct ShopCatalogue {
    std::vector<ShopItem> balls, holeEffects, eliminationEffects;
    std::vector<AvatarItem> avatars;

    const std::vector<ShopItem>& Items(ItemKind kind) const;
    // "golf.ardo.ball", "golf.ardo.hole", "golf.ardo.eliminate"
    static std::string TypeString(ItemKind kind);
    static std::string ShopId(ItemKind kind, int number) { return TypeString(kind) + std::to_string(number); }
    // The picture of an item or an avatar, as the renderer knows it: "ball/N", "holefx/N", "elimfx/N", "avatar/N".
    static std::string Picture(ItemKind kind, int number);
    static std::string AvatarPicture(int number) { return AvatarPictures::CataloguePicture(number); }

    static std::optional<ShopCatalogue> FromJson(const std::string& text, std::string& error);
    // content/economy/catalogue.json, read once; empty (logged) when missing or malformed.
    static const ShopCatalogue& Content();
};

}  // namespace golf
