#pragma once
// The XP table: XP needed to leave each level and the reward for leaving it, indexed by level (index 0 is never
// read). A reward of 5 means 5 gold bars, any other value that much cash. The last level of the table is the top:
// no level-up happens from it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace golf {

struct RewardSystem {
    std::vector<int> _requiredXPPerLevel;
    std::vector<int> _starRewards;

    static constexpr int GoldReward = 5;

    int TopLevel() const { return int(_requiredXPPerLevel.size()) - 1; }
    // The requirement of a level, that of the top level for any level past it (and of level 1 below it).
    int Required(int level) const;
    int Reward(int level) const;

    // Checks: both lists as long, at least two levels, requirements above zero, rewards not negative.
    static std::optional<RewardSystem> FromJson(const std::string& text, std::string& error);
    static std::optional<RewardSystem> Load(const std::filesystem::path& file, std::string& error);
    // content/economy/rewards.json, read once; an empty table (logged) when it is missing or malformed.
    static const RewardSystem& Content();
};

}  // namespace golf
