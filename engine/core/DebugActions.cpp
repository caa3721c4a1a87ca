/*
 * Keeps the actions in one map for the whole process, built on first use so that static
 * initialisers can register too. Registering a name again replaces its action, and Names returns
 * the names in sorted order.
 */
#include "engine/core/DebugActions.h"

#include <map>

namespace eng {
namespace {
std::map<std::string, DebugActions::Action>& Registry() {
    static std::map<std::string, DebugActions::Action> registry;
    return registry;
}
}  // namespace

void DebugActions::Register(const std::string& name, Action action) { Registry()[name] = std::move(action); }
bool DebugActions::Has(const std::string& name) { return Registry().count(name) > 0; }

bool DebugActions::Call(const std::string& name, const nlohmann::json& args) {
    auto it = Registry().find(name);
    if (it == Registry().end()) return false;
    it->second(args);
    return true;
}

std::vector<std::string> DebugActions::Names() {
    std::vector<std::string> names;
    for (auto& [n, a] : Registry()) names.push_back(n);
    return names;
}

}  // namespace eng
