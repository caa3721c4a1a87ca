#pragma once
// Plays a controller's state machine on an object: named triggers (consumed by the transition they fire),
// booleans and integers drive transitions once per frame in Update while the animator is enabled; tests, the
// game and the renderer read the current state. Parameters need no declaration: an unknown one reads false or 0.
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {

class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    Multicast<const std::string&> onStateEntered;

    // From the registry; false (and a warning) when no controller has that name.
    bool SetController(const std::string& name);

    void SetTrigger(const std::string& name) { triggers_[name] = true; }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    int GetInteger(const std::string& name) const;

    // Enters the state at once; a name the controller lacks is refused with a warning.
    void Play(const std::string& state);
    const std::string& currentStateName() const { return state_; }
    bool IsInState(const std::string& name) const { return state_ == name; }
    float stateTime() const { return time_; }
    float normalizedTime() const;  // time over the state's length

    void OnEnable() override;
    void Update() override;

private:
    bool Holds(const AnimatorCondition& c) const;
    bool CanFire(const AnimatorTransition& t) const;
    void Enter(const std::string& state);

    std::map<std::string, bool> triggers_;
    std::map<std::string, bool> bools_;
    std::map<std::string, int> ints_;
    std::string state_;
    float time_ = 0;
};

}  // namespace eng
