#pragma once
// Alpha, interactability and raycast blocking for a whole subtree. Groups multiply down the hierarchy: an
// element's alpha is the product of every enabled group above it (up to and including one that ignores its
// parents); it is interactable, or takes the pointer, only when every such group allows it.
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace eng::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

    // Every group on the object and its ancestors, nearest first, with how many levels up each sits; the
    // flags are read when it is used, so it may be kept while the structure stays the same.
    using Chain = std::vector<std::pair<const CanvasGroup*, int>>;
    static Chain ChainAt(const GameObject& object);
    static bool InteractableIn(const Chain& chain);
};

}  // namespace eng::ui
