#pragma once
// The tab rule of the shop's screens: hide every entry of both parallel lists (tab buttons and tab contents),
// then show entry n of each. An n outside the lists leaves every tab hidden.
#include <vector>

#include "engine/core/GameObject.h"

namespace golf {

inline void ShowTab(const std::vector<eng::GameObject*>& buttons, const std::vector<eng::GameObject*>& contents,
                    int n) {
    for (auto* list : {&buttons, &contents}) {
        for (eng::GameObject* o : *list)
            if (o) o->SetActive(false);
        if (n >= 0 && size_t(n) < list->size() && (*list)[size_t(n)]) (*list)[size_t(n)]->SetActive(true);
    }
}

}  // namespace golf
