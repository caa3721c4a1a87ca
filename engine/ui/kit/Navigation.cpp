/*
 * Asks the navigation graphs of the current world one after another: a move stops at the first
 * graph that accepts it, while ActiveNodes gathers from them all. The graphs are looked up again
 * on each call, so no list is kept between calls.
 */
#include "engine/ui/kit/Navigation.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/kit/NavigationGraph.h"

namespace eng::ui {

Navigation& Navigation::Instance() {
    static Navigation instance;
    return instance;
}

std::vector<NavigationGraph*> Navigation::Graphs() const {
    // Without a current world the list is empty, so moves return false and no node counts as
    // active.
    World* world = World::CurrentOrNull();
    return world ? world->FindObjectsOfType<NavigationGraph>(true) : std::vector<NavigationGraph*>{};
}

bool Navigation::GoTo(const std::string& node) {
    for (NavigationGraph* g : Graphs())
        if (g->GoTo(node)) return true;
    return false;
}

bool Navigation::Back() {
    for (NavigationGraph* g : Graphs())
        if (g->Back()) return true;
    return false;
}

std::vector<std::string> Navigation::ActiveNodes() const {
    std::vector<std::string> out;
    for (NavigationGraph* g : Graphs())
        for (std::string& n : g->ActiveNodes()) out.push_back(std::move(n));
    return out;
}

bool Navigation::IsActive(const std::string& node) const {
    auto graphs = Graphs();
    return std::any_of(graphs.begin(), graphs.end(), [&](NavigationGraph* g) { return g->IsActive(node); });
}

}  // namespace eng::ui
