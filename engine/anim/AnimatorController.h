#pragma once
// A small state machine described in data: named states, and transitions that fire on triggers, booleans and
// integers. Transitions from "" start in any state; those are tried first, then the current state's, in the
// order they were added. A transition with an exit time also waits until its state has played that long;
// one without conditions then simply moves on (an intro that goes back to idle).
//
//   auto c = std::make_shared<AnimatorController>("FinishView");
//   c->AddState("Idle").AddState("ThreeStar", 1.5f);
//   c->AddTransition("Idle", "ThreeStar", {AnimatorCondition::Trigger("ThreeStar")});
//   AnimatorController::Register(c);
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AnimatorCondition {
    enum class Mode { Trigger, If, IfNot, Equals, NotEqual, Greater, Less };
    std::string parameter;
    Mode mode = Mode::Trigger;
    int threshold = 0;

    static AnimatorCondition Trigger(std::string name) { return {std::move(name), Mode::Trigger}; }
    static AnimatorCondition Bool(std::string name, bool value) {
        return {std::move(name), value ? Mode::If : Mode::IfNot};
    }
    static AnimatorCondition Int(std::string name, Mode mode, int threshold) {
        return {std::move(name), mode, threshold};
    }
};

struct AnimatorTransition {
    std::string from;  // "" for any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1;  // seconds in the state before it may fire; negative for none
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds of its clip
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name) : name_(std::move(name)) {}

    AnimatorController& AddState(std::string name, float length = 1);
    AnimatorController& AddTransition(AnimatorTransition transition);
    AnimatorController& AddTransition(std::string from, std::string to, std::vector<AnimatorCondition> conditions,
                                      float exitTime = -1);
    // The first state added, unless set.
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

    const std::string& name() const { return name_; }
    const std::string& defaultState() const;
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    const AnimatorState* FindState(const std::string& name) const;

    // Controllers by name, as content asks for them ("JellyButtonIdle").
    static void Register(std::shared_ptr<const AnimatorController> controller);
    static std::shared_ptr<const AnimatorController> Find(const std::string& name);

private:
    std::string name_;
    std::string defaultState_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
};

}  // namespace eng
