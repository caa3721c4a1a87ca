#pragma once
// One leaderboard row: place, name, value, country name and flag, avatar and level. The player's own row reads
// "You" in orange with the local avatar and level.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include <functional>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

namespace golf {

struct LeaderboardEntry;

class LeaderboardItem : public eng::Component {
public:
    eng::ui::Text* displayedName = nullptr;
    eng::ui::Text* value = nullptr;
    eng::ui::Text* index = nullptr;
    eng::ui::Image* playerCountry = nullptr;
    eng::ui::Image* playerAvatar = nullptr;
    eng::ui::Text* playerLevel = nullptr;
    eng::ui::Text* playerCountryText = nullptr;
    std::string globalImage;  // the flag shown when the country has none
    nlohmann::json _userJson;

    void SetValues(const LeaderboardEntry& entry);
    // Parses the country table into _userJson; a table that does not parse is logged under "FBUserJSON" and
    // leaves every country text empty.
    void ParseUserData(const std::string& jsonDataFromAsString);
    static const std::string& PlayerLocale();

    // Makes one row under a list's content.
    using RowTemplate = std::function<LeaderboardItem&(eng::GameObject& content)>;
    // The screens' row: 1500 x 90 units.
    static RowTemplate Template();
};

}  // namespace golf
