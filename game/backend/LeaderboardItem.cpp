/*
 * Fills one leaderboard row from an entry and supplies the factory that builds such a row.
 * Template() creates the widgets and wires them into the component's pointers; SetValues then
 * writes to them, skipping those that are null. Country names come from a JSON table that each row
 * parses on first use, while flags and avatars are set as sprite names.
 */
#include "game/backend/LeaderboardItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/backend/AvatarPictures.h"
#include "game/backend/CountryTable.h"
#include "game/backend/FlagPictures.h"
#include "game/backend/LeaderboardEntry.h"
#include "game/profile/GolfInfo.h"

namespace golf {
namespace {

void Set(eng::ui::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

const std::string& LeaderboardItem::PlayerLocale() { return CountryTable::Text(); }

void LeaderboardItem::ParseUserData(const std::string& jsonDataFromAsString) {
    try {
        _userJson = nlohmann::json::parse(jsonDataFromAsString);
    } catch (const nlohmann::json::parse_error& e) {
        eng::Log::Error(std::string("FBUserJSON: ") + e.what());
        // An empty object instead of null keeps SetValues from parsing and logging again on its
        // next call.
        _userJson = nlohmann::json::object();
    }
}

void LeaderboardItem::SetValues(const LeaderboardEntry& entry) {
    // The stored position is zero-based: position 0 reads "1".
    Set(index, std::to_string(entry.position + 1));
    // A player without a display name gets "Player " and a random number, so the label can differ
    // each time the row is filled.
    Set(displayedName,
        entry.displayName ? *entry.displayName : "Player " + std::to_string(eng::Random::Range(12251, 999999)));
    Set(value, eng::Format::Grouped(entry.value));

    if (_userJson.is_null()) ParseUserData(PlayerLocale());
    std::string countryName;
    if (entry.countryCode && _userJson.is_object()) {
        // A code missing from the table leaves the name empty, which also clears any earlier
        // country text.
        auto it = _userJson.find(*entry.countryCode);
        if (it != _userJson.end() && it->is_string()) countryName = it->get<std::string>();
    }
    Set(playerCountryText, countryName);
    std::string flag = entry.countryCode ? FlagPictures::Prefix + *entry.countryCode : std::string();
    // Exists accepts just the names FlagPictures can draw, so an unknown or absent country falls
    // back to globalImage.
    if (playerCountry) playerCountry->sprite = FlagPictures::Exists(flag) ? flag : globalImage;

    int avatar = 0;
    // The own row is tested first: its avatar and level come from the local profile even when the
    // entry carries an avatar_url. The name set above is overwritten here.
    if (entry.playerId == GolfInfo::PlayerId()) {
        if (displayedName) {
            displayedName->SetText("You");
            displayedName->color = {255 / 255.0f, 152 / 255.0f, 0, 1};
        }
        avatar = GolfInfo::AvatarNum();
        Set(playerLevel, std::to_string(GolfInfo::XLevel()));
    } else if (entry.avatarUrl) {
        const std::string& text = *entry.avatarUrl;
        // "7,12" gives avatar 7 and level "12". "7" alone gives avatar 7 and an empty level,
        // because substr up to npos takes the whole text. In "7,12,3" the level ends at the second
        // comma.
        size_t comma = text.find(',');
        std::optional<int64_t> number = eng::Format::ParseInt64(text.substr(0, comma));
        // Text that is not a number, or a number outside 0..999, falls back to avatar 0.
        avatar = number && *number >= 0 && *number < 1000 ? int(*number) : 0;
        std::string level = comma == std::string::npos ? std::string() : text.substr(comma + 1);
        Set(playerLevel, level.substr(0, level.find(',')));
    } else {
        eng::Log::Info("The player is missing a Avatar");
        avatar = eng::Random::Range(0, 23);
        Set(playerLevel, std::to_string(eng::Random::Range(9, 13)));
    }
    if (playerAvatar) playerAvatar->sprite = AvatarPictures::SpriteOf(avatar);
}

LeaderboardItem::RowTemplate LeaderboardItem::Template() {
    // The lambda captures nothing, so the template can be stored and called long after Template()
    // returns.
    return [](eng::GameObject& content) -> LeaderboardItem& {
        using eng::ui::Placement;
        eng::GameObject& row = eng::ui::CreateElement(content, "LeaderboardRow", Placement::At({0, 0}, {1500, 90}));
        eng::ui::CreateImage(row, "Background", Placement::Stretch(), "rounded", {0.12f, 0.2f, 0.38f, 0.9f});
        // Columns follow one another by x plus width: Name is 310 + 520 = 830, ahead of Flag at
        // 850, and Value is 1250 + 230 = 1480 within the row's 1500. Widening one means moving
        // those after it.
        auto text = [&](const char* name, float x, float width, eng::ui::TextAnchor anchor) {
            eng::ui::Text& t =
                eng::ui::CreateText(row, name, Placement::Anchored({0, 0.5f}, {x, 0}, {width, 80}), "", 40);
            t.alignment = anchor;
            return &t;
        };
        auto image = [&](const char* name, float x, float size) {
            // Height is 0.7 of the width, so the 80-unit avatar is 56 high.
            return &eng::ui::CreateImage(row, name, Placement::Anchored({0, 0.5f}, {x, 0}, {size, size * 0.7f}));
        };
        auto& item = row.AddComponent<LeaderboardItem>();
        item.index = text("Index", 20, 100, eng::ui::TextAnchor::MiddleLeft);
        item.playerAvatar = image("Avatar", 130, 80);
        item.playerLevel = text("Level", 220, 80, eng::ui::TextAnchor::MiddleLeft);
        item.displayedName = text("Name", 310, 520, eng::ui::TextAnchor::MiddleLeft);
        item.playerCountry = image("Flag", 850, 72);
        item.playerCountryText = text("Country", 940, 300, eng::ui::TextAnchor::MiddleLeft);
        item.value = text("Value", 1250, 230, eng::ui::TextAnchor::MiddleRight);
        item.globalImage = FlagPictures::Fallback;
        return item;
    };
}

}  // namespace golf
