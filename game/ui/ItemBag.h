#pragma once
// The item bag behind the shop's cards: categories shown one at a time (each a panel of cards) and the item
// chosen in each category. Item cards and category buttons call it; the shop listens to onItemChosen.
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace golf {

class ItemBag : public eng::Component {
public:
    std::vector<eng::GameObject*> categoryPanels;  // by category number
    eng::Multicast<int, int> onItemChosen;         // category, item

    // A category the bag has no panel for is refused with a warning.
    void ShowCategory(int category);
    void ChooseItem(int category, int item);

    int shownCategory() const { return shown_; }
    std::optional<int> chosenItem(int category) const;

private:
    bool Knows(int category, const char* what) const;
    int shown_ = -1;
    std::map<int, int> chosen_;
};

}  // namespace golf
