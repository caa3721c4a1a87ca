#pragma once
// The match offers of the menu: one LevelTypeButton per match tier for each of the two modes, its id the tier's
// index and its fee the tier's entry fee, laid out in a row per mode under `parent`. The buttons are named
// "RaceOffer{i}" and "ClosestOffer{i}" and show the mode and the fee.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/match/MultiplayerControl.h"

namespace eng {
class GameObject;
namespace ui {
class NavigationGraph;
}
}  // namespace eng

namespace golf {

class LevelTypeButton;

struct MatchOffers {
    // The tiers from the match data, its roster checked against the avatar catalogue.
    static std::optional<MultiplayerControl> LoadTiers(const std::filesystem::path& contentDir, std::string& error);
    // `showChange` is the menu's counter bar (LevelTypeButton::showChange), shared by every offer.
    static std::vector<LevelTypeButton*> Build(
        eng::GameObject& parent, const MultiplayerControl& tiers, eng::ui::NavigationGraph* menuGraph,
        std::function<void(int64_t amount, const std::string& currency)> showChange = {});
};

}  // namespace golf
