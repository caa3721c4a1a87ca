/*
 * Builds the menu buttons that start a match and loads the tiers they are made from. LoadTiers
 * counts the avatars first, because the roster check needs that number as its upper bound. Build
 * then walks modes and tiers, creates a button for each pair, attaches a configured
 * LevelTypeButton and routes the click to it.
 */
#include "game/map/MatchOffers.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/backend/AvatarPictures.h"
#include "game/map/LevelTypeButton.h"

namespace golf {

std::optional<MultiplayerControl> MatchOffers::LoadTiers(const std::filesystem::path& contentDir, std::string& error) {
    const int avatars = AvatarPictures::CatalogueCount(contentDir, error);
    // No avatars means no roster entry could pass the range check, so loading ends here.
    if (avatars == 0) return std::nullopt;
    return MultiplayerControl::Load(contentDir, avatars, &error);
}

std::vector<LevelTypeButton*> MatchOffers::Build(
    eng::GameObject& parent, const MultiplayerControl& tiers, eng::ui::NavigationGraph* menuGraph,
    std::function<void(int64_t amount, const std::string& currency)> showChange) {
    struct Mode {
        MatchInfo::ModeType type;
        const char* name;
        const char* scene;
        float y;
    };
    constexpr Mode kModes[] = {{MatchInfo::ModeType::Race, "Race", "RaceMode", 90},
                               {MatchInfo::ModeType::Closest, "Closest", "ClosestMode", -90}};
    constexpr eng::Vector2 kSize{340, 140};
    std::vector<LevelTypeButton*> offers;
    // Centres the row on x = 0 with a 30 unit gap. Three tiers give -(3 - 1) * 370 / 2 = -370, so
    // the buttons sit at -370, 0 and 370.
    const float left = -(float(tiers.gameMatch.size()) - 1) * (kSize.x + 30) / 2;
    for (const Mode& mode : kModes) {
        for (size_t tier = 0; tier < tiers.gameMatch.size(); ++tier) {
            const int fee = tiers.gameMatch[tier].entryFee;
            eng::ui::Button& button =
                eng::ui::CreateButton(parent, std::string(mode.name) + "Offer" + std::to_string(tier),
                                      eng::ui::Placement::At({left + float(tier) * (kSize.x + 30), mode.y}, kSize),
                                      std::string(mode.name) + " " + eng::Format::Grouped(fee));
            LevelTypeButton& offer = button.gameObject().AddComponentWith<LevelTypeButton>([&](LevelTypeButton& b) {
                b.matchTypeId = int(tier);
                b.matchCost = fee;
                b.sceneLoader = mode.scene;
                b.graphController = menuGraph;
                b.gameMode = mode.type;
                b.showChange = showChange;
            });
            // `offer` refers to the component itself, not to a loop variable, so the capture stays
            // valid after this iteration.
            button.onClick.AddListener([&offer] { offer.ButtonPressed(); });
            // The Race offers come first, then Closest, each in tier order.
            offers.push_back(&offer);
        }
    }
    return offers;
}

}  // namespace golf
