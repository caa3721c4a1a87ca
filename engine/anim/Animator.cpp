/*
 * Runs a controller's state machine by keeping the current state's name and the time spent in it.
 * Update adds scaled frame time, then looks for a transition whose source, exit time and
 * conditions all pass. Update, Play, OnEnable and SetController all change state through Enter,
 * which restarts the clock and raises onStateEntered. An empty state name means that nothing has
 * been entered yet, and OnEnable and Update answer it by entering the controller's default state.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
template <class Map, class V>
V Read(const Map& m, const std::string& key, V fallback) {
    auto it = m.find(key);
    return it == m.end() ? fallback : it->second;
}
}  // namespace

bool Animator::SetController(const std::string& name) {
    auto found = AnimatorController::Find(name);
    if (!found) {
        Log::Warning("Animator: no controller named " + name);
        return false;
    }
    controller = std::move(found);
    // Clearing the name lets an animator that is inactive now pick up the new default state later,
    // in OnEnable.
    state_.clear();
    if (isActiveAndEnabled()) Enter(controller->defaultState());
    return true;
}

bool Animator::IsTriggerSet(const std::string& name) const { return Read(triggers_, name, false); }
bool Animator::GetBool(const std::string& name) const { return Read(bools_, name, false); }
int Animator::GetInteger(const std::string& name) const { return Read(ints_, name, 0); }

void Animator::Play(const std::string& state) {
    // Without a controller there is nothing to check against, so any name is entered. Playing the
    // current state again restarts its time.
    if (controller && !controller->FindState(state)) {
        Log::Warning("Animator: no state named " + state + " in " + controller->name());
        return;
    }
    Enter(state);
}

float Animator::normalizedTime() const {
    const AnimatorState* s = controller ? controller->FindState(state_) : nullptr;
    // Not clamped: 3 seconds in a state of length 1.5 gives 2. A missing state or a length of 0
    // gives 0, which avoids the division.
    return s && s->length > 0 ? time_ / s->length : 0;
}

void Animator::OnEnable() {
    if (state_.empty() && controller) Enter(controller->defaultState());
}

bool Animator::Holds(const AnimatorCondition& c) const {
    using Mode = AnimatorCondition::Mode;
    switch (c.mode) {
        case Mode::Trigger:
            return IsTriggerSet(c.parameter);
        case Mode::If:
            // A set trigger also satisfies this mode, but Update consumes triggers only for
            // conditions in Trigger mode, so here it stays set.
            return GetBool(c.parameter) || IsTriggerSet(c.parameter);
        case Mode::IfNot:
            return !GetBool(c.parameter);
        case Mode::Equals:
            return GetInteger(c.parameter) == c.threshold;
        case Mode::NotEqual:
            return GetInteger(c.parameter) != c.threshold;
        case Mode::Greater:
            return GetInteger(c.parameter) > c.threshold;
        case Mode::Less:
            return GetInteger(c.parameter) < c.threshold;
    }
    return false;
}

bool Animator::CanFire(const AnimatorTransition& t) const {
    if (!t.from.empty() && t.from != state_) return false;
    if (t.to == state_ && !t.canTransitionToSelf) return false;
    if (t.exitTime >= 0 && time_ + 1e-5f < t.exitTime) return false;  // summed frame times round
    for (const AnimatorCondition& c : t.conditions)
        if (!Holds(c)) return false;
    return true;
}

void Animator::Update() {
    if (!controller) return;
    if (state_.empty()) Enter(controller->defaultState());
    time_ += Time::deltaTime * speed;
    // Two passes over one list: the first takes only transitions with an empty source, the second
    // those from a named state. An any-state transition therefore wins even if it was added last.
    for (bool anyState : {true, false}) {
        for (const AnimatorTransition& t : controller->transitions()) {
            if (t.from.empty() != anyState || !CanFire(t)) continue;
            // Triggers are consumed before Enter, so one set again by an onStateEntered handler
            // survives for the next frame. Returning straight afterwards limits Update to one
            // transition and leaves the list alone if a handler swapped the controller.
            for (const AnimatorCondition& c : t.conditions)
                if (c.mode == AnimatorCondition::Mode::Trigger) ResetTrigger(c.parameter);
            Enter(t.to);
            return;
        }
    }
}

void Animator::Enter(const std::string& state) {
    state_ = state;
    time_ = 0;
    onStateEntered.Raise(state_);
}

}  // namespace eng
