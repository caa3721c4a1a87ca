/*
 * Simulates ad loading and display with a small state machine per unit: Idle, Loading, Ready, and
 * back to Idle once shown. Load starts a timer, Tick runs it down and decides the result, and Show
 * puts the unit in the single screen slot until Close. Outcomes go through one queue that Tick
 * empties, so the callback runs only from there.
 */
#include "engine/services/HouseAdService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace eng {

void HouseAdService::Initialize(const std::string& key) {
    if (key.empty()) {
        Log::Error(name_ + ": no key, the ad service stays off");
        return;
    }
    if (initialized_) return;
    initialized_ = true;
    Post({AdEvent::Kind::Initialized, ""});
}

void HouseAdService::Load(const std::string& unit) {
    if (!initialized_) {
        Post({AdEvent::Kind::LoadFailed, unit, kNotInitialized});
        return;
    }
    Unit& u = units_[unit];
    // A unit that is loading, ready or on screen ignores the call and posts no event.
    if (u.state != UnitState::Idle || showingUnit_ == unit) return;
    u.state = UnitState::Loading;
    u.loadLeft = behaviour.loadSeconds;
}

bool HouseAdService::IsReady(const std::string& unit) const {
    auto it = units_.find(unit);
    return it != units_.end() && it->second.state == UnitState::Ready;
}

void HouseAdService::Show(const std::string& unit) {
    if (!IsReady(unit) || showing()) {
        Post({AdEvent::Kind::DisplayFailed, unit, kNotReady});
        return;
    }
    // The loaded ad is used up even if display then fails, so another Show needs a new Load.
    units_[unit].state = UnitState::Idle;
    if (behaviour.failShow) {
        Post({AdEvent::Kind::DisplayFailed, unit, kNetworkError});
        return;
    }
    showingUnit_ = unit;
    secondsLeft_ = behaviour.adSeconds;
    Post({AdEvent::Kind::Displayed, unit});
}

void HouseAdService::Close() {
    if (!showing()) return;
    AdEvent hidden{AdEvent::Kind::Hidden, showingUnit_};
    // With a 5 second ad, ticks of 3 and 3 leave 2 and then 0, so closing after the first is
    // Skipped and after the second Finished.
    hidden.result = secondsLeft_ <= 0 ? AdResult::Finished : AdResult::Skipped;
    showingUnit_.clear();
    secondsLeft_ = 0;
    Post(hidden);
}

void HouseAdService::Click() {
    if (showing()) Post({AdEvent::Kind::Clicked, showingUnit_});
}

void HouseAdService::Tick(double seconds) {
    for (auto& [name, unit] : units_) {
        if (unit.state != UnitState::Loading) continue;
        unit.loadLeft -= seconds;
        if (unit.loadLeft > 0) continue;
        // failLoad overrides the fill rate. The separate test for a rate of 0 or less covers a
        // draw of exactly 0, which is not greater than 0.
        if (behaviour.failLoad) {
            unit.state = UnitState::Idle;
            Post({AdEvent::Kind::LoadFailed, name, kNetworkError});
        } else if (Random::Value() > behaviour.fillRate || behaviour.fillRate <= 0) {
            unit.state = UnitState::Idle;
            Post({AdEvent::Kind::LoadFailed, name, kNoFill});
        } else {
            unit.state = UnitState::Ready;
            Post({AdEvent::Kind::Loaded, name});
        }
    }
    if (showing() && secondsLeft_ > 0) secondsLeft_ = std::max(0.0, secondsLeft_ - seconds);
    // Handlers may call back into the service; what they cause waits for the next tick.
    std::vector<AdEvent> events;
    events.swap(queue_);
    for (const AdEvent& e : events)
        if (onEvent) onEvent(e);
}

}  // namespace eng
