/*
 * Reads the XP and reward lists from JSON, checks them and answers lookups by level. Content loads
 * the table on its first call and keeps it for the whole run, passing through Load and FromJson.
 * FromJson hands out a table only when every check has passed, so lookups need to guard only
 * against the empty table used after a failed load.
 */
#include "game/economy/RewardSystem.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/economy/ContentFile.h"
#include "game/play/course/CourseRegistry.h"

namespace golf {

int RewardSystem::Required(int level) const {
    // An empty table has a TopLevel of -1, and std::clamp requires its lower bound not to exceed
    // the upper one, so this case leaves early. With four entries the top level is 3: level 9
    // reads index 3 and level 0 reads index 1.
    if (TopLevel() < 1) return 0;
    return _requiredXPPerLevel[size_t(std::clamp(level, 1, TopLevel()))];
}

int RewardSystem::Reward(int level) const {
    if (TopLevel() < 1) return 0;
    return _starRewards[size_t(std::clamp(level, 1, TopLevel()))];
}

std::optional<RewardSystem> RewardSystem::FromJson(const std::string& text, std::string& error) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    auto list = [&](const char* name, std::vector<int>& into) {
        // Text that does not parse is not an object either, so it ends up as the "expected a list"
        // error of the first list.
        const auto& v = j.is_object() ? j.value(name, nlohmann::json()) : nlohmann::json();
        if (!v.is_array()) return error = std::string(name) + ": expected a list of integers", false;
        for (const auto& e : v) {
            if (!e.is_number_integer()) return error = std::string(name) + ": expected a list of integers", false;
            into.push_back(e.get<int>());
        }
        return true;
    };
    RewardSystem table;
    if (!list("_requiredXPPerLevel", table._requiredXPPerLevel) || !list("_starRewards", table._starRewards))
        return std::nullopt;
    // Three entries are the least allowed, because index 0 is a placeholder in front of two real
    // levels.
    if (table._requiredXPPerLevel.size() != table._starRewards.size() || table._requiredXPPerLevel.size() < 3)
        return error = "the two lists must be as long and cover at least two levels", std::nullopt;
    for (size_t l = 1; l < table._requiredXPPerLevel.size(); ++l) {
        if (table._requiredXPPerLevel[l] <= 0)
            return error = "_requiredXPPerLevel[" + std::to_string(l) + "] must be above 0", std::nullopt;
        if (table._starRewards[l] < 0)
            return error = "_starRewards[" + std::to_string(l) + "] must not be negative", std::nullopt;
    }
    return table;
}

std::optional<RewardSystem> RewardSystem::Load(const std::filesystem::path& file, std::string& error) {
    return ParseContentFile(file, error, FromJson);
}

const RewardSystem& RewardSystem::Content() {
    static const RewardSystem table = [] {
        std::string error;
        auto loaded = Load(FindContentDir() / "economy" / "rewards.json", error);
        if (!loaded) eng::Log::Error("RewardSystem: " + error);
        return loaded.value_or(RewardSystem{});
    }();
    return table;
}

}  // namespace golf
