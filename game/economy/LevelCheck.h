#pragma once
// The level check shared by the profile screen and the map screen: while signed in, a player whose XP has
// reached the requirement of the level gains one level, with the "LevelUp" popup and the level's reward. Points
// above the requirement are dropped (the new level starts at 1). Nothing changes offline, when the popup is
// missing, or at the table's top level.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/economy/RewardSystem.h"

namespace golf {

class LevelCheck : public eng::Component {
public:
    static constexpr const char* PopUpName = "LevelUp";

    const RewardSystem* rewardData = &RewardSystem::Content();
    float CurrentProgress = 0;
    std::string _popUpMessageOne, _popUpMessageTwo, _popUpMessageThree;
    std::vector<std::string> rewardSprites{"cash", "gold"};  // [0] cash, [1] gold bars

    int CurrentLevel() const;
    float CurrentPoints() const;
    std::string CurrentRank() const;

    void RecalculateLevel();

    // What the popup says for leaving a level with the stored tier name: reward, new level, tier.
    struct Texts {
        std::string first, second, third;
        bool gold = false;
    };
    Texts TextsFor(int level) const;

protected:
    virtual void Offline() {}
    virtual void LeveledUp() {}
};

bool BackendSignedIn();

}  // namespace golf
