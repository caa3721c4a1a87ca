/*
 * Keeps the shown category and one chosen item per category. ShowCategory and ChooseItem both ask
 * Knows first, which goes by the number of panels, so a null panel still counts as a category.
 */
#include "game/ui/ItemBag.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace golf {

bool ItemBag::Knows(int category, const char* what) const {
    if (category >= 0 && size_t(category) < categoryPanels.size()) return true;
    eng::Log::Warning(std::string("ItemBag: ") + what + ": no category " + std::to_string(category));
    return false;
}

void ItemBag::ShowCategory(int category) {
    if (!Knows(category, "show")) return;
    for (size_t i = 0; i < categoryPanels.size(); ++i)
        if (categoryPanels[i]) categoryPanels[i]->SetActive(int(i) == category);
    shown_ = category;
}

void ItemBag::ChooseItem(int category, int item) {
    if (!Knows(category, "choose")) return;
    // Replaces the category's earlier choice, and does so before the event, so a listener asking
    // chosenItem gets the new item.
    chosen_[category] = item;
    onItemChosen.Raise(category, item);
}

std::optional<int> ItemBag::chosenItem(int category) const {
    auto it = chosen_.find(category);
    return it == chosen_.end() ? std::nullopt : std::optional<int>(it->second);
}

}  // namespace golf
