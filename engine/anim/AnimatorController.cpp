/*
 * Builds state machine descriptions and keeps finished ones in a process-wide registry keyed by
 * name. The Add methods append and return the controller so that calls can be chained, and their
 * order matters: the first state is the fallback default, and transitions are tried in list order.
 */
#include "engine/anim/AnimatorController.h"

#include <map>

namespace eng {
namespace {
std::map<std::string, std::shared_ptr<const AnimatorController>>& Registry() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> registry;
    return registry;
}
}  // namespace

AnimatorController& AnimatorController::AddState(std::string name, float length) {
    states_.push_back({std::move(name), length});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
    transitions_.push_back(std::move(transition));
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string to,
                                                      std::vector<AnimatorCondition> conditions, float exitTime) {
    return AddTransition({std::move(from), std::move(to), std::move(conditions), exitTime});
}

const std::string& AnimatorController::defaultState() const {
    // The result is a reference, so the case with no states needs a string that outlives the call.
    static const std::string none;
    if (!defaultState_.empty()) return defaultState_;
    return states_.empty() ? none : states_.front().name;
}

// With duplicate names the first one added is found. The pointer goes into the states vector, so a
// later AddState can invalidate it.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const AnimatorState& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void AnimatorController::Register(std::shared_ptr<const AnimatorController> controller) {
    // A null controller is ignored. Registering a name again replaces the entry, while holders of
    // the earlier controller keep it alive through their shared pointers.
    if (controller) Registry()[controller->name()] = std::move(controller);
}

std::shared_ptr<const AnimatorController> AnimatorController::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

}  // namespace eng
