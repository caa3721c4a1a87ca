#pragma once
// Named debug actions that tools and scripts can call (the headless runner's "debug" step).
// Game code registers them; an action gets the step's JSON arguments.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class DebugActions {
public:
    using Action = std::function<void(const nlohmann::json& args)>;
    static void Register(const std::string& name, Action action);
    static bool Has(const std::string& name);
    // False when no action has that name.
    static bool Call(const std::string& name, const nlohmann::json& args = {});
    static std::vector<std::string> Names();
};

}  // namespace eng
