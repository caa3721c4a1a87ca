/*
 * Collects the groups from an object up to its root and folds their flags into one answer.
 * ForEachGroup decides which groups count; without any, alpha is 1 and both flags are true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace eng::ui {
namespace {
// Visits the enabled groups that apply, nearest first, until a level where one ignores its parents.
template <class F>
void ForEachGroup(const CanvasGroup::Chain& chain, F&& visit) {
    int level = -1;
    bool stop = false;
    for (auto [g, l] : chain) {
        if (l != level) {
            // The stop waits for the next level, so groups beside an ignoring one on the same
            // object still count.
            if (stop) return;
            level = l;
        }
        // A disabled group is skipped before its ignoreParentGroups is read, so it can't end the
        // walk.
        if (!g->enabled()) continue;
        visit(*g);
        stop = stop || g->ignoreParentGroups;
    }
}
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
    ForEachGroup(CanvasGroup::ChainAt(object), visit);
}
}  // namespace

CanvasGroup::Chain CanvasGroup::ChainAt(const GameObject& object) {
    Chain chain;
    int level = 0;
    for (const Transform* t = &object.transform(); t; t = t->parent(), ++level)
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) chain.emplace_back(g, level);
    return chain;
}

bool CanvasGroup::InteractableIn(const Chain& chain) {
    bool ok = true;
    ForEachGroup(chain, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

float CanvasGroup::AlphaAt(const GameObject& object) {
    float a = 1;
    // Alphas 0.5 and then 0.8 on the parent give 0.4; if the parent's group ignores its parents,
    // higher ones add nothing.
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object) { return InteractableIn(ChainAt(object)); }

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

}  // namespace eng::ui
