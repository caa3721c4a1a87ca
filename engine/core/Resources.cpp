/*
 * Keeps factories in a name-ordered map and runs them between BeginBuild and EndBuild on the
 * current world. Templates passed directly take the same path without the lookup.
 */
#include "engine/core/Resources.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {
namespace {
std::map<std::string, Resources::Factory>& Registry() {
    static std::map<std::string, Resources::Factory> registry;
    return registry;
}
}  // namespace

// Registering a name again replaces its earlier factory.
void Resources::Register(const std::string& name, Factory factory) { Registry()[name] = std::move(factory); }
bool Resources::Has(const std::string& name) { return Registry().count(name) > 0; }

std::vector<std::string> Resources::Names() {
    std::vector<std::string> names;
    for (auto& [n, f] : Registry()) names.push_back(n);
    return names;
}

GameObject* Resources::Instantiate(const std::string& name, Transform* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("Resource '" + name + "' was not found");
        return nullptr;
    }
    World& world = World::Current();
    world.BeginBuild();
    GameObject* object = it->second(world);
    // Parented before the build ends, so Awake already sees the final hierarchy; false keeps the
    // factory's local placement relative to the new parent.
    if (object && parent) object->transform().SetParent(parent, false);
    // Reached for a null object as well, which keeps each BeginBuild matched.
    world.EndBuild();
    return object;
}

GameObject& Instantiate(const Prefab& prefab, Transform* parent) {
    World& world = World::Current();
    world.BeginBuild();
    GameObject& object = prefab(world);
    if (parent) object.transform().SetParent(parent, false);
    world.EndBuild();
    return object;
}

}  // namespace eng
