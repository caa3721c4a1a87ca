#pragma once
// A local house-ad service standing where an ad SDK would: named units load after a load time, fill at a given
// rate, and show full screen as an ad view with a countdown and a close control. Calls never answer through the
// callback at once: every event is queued and delivered from the frame loop (Tick), on the main thread, as an
// SDK's events arrive. One ad per unit is loading, loaded or on screen at a time.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

class World;
class GameObject;

enum class AdResult { Finished, Skipped, Failed };

// How the service behaves; the runner and tests change it to drive every path.
struct AdBehaviour {
    double loadSeconds = 1.5;
    float fillRate = 1;     // share of loads that fill; the rest fail with kNoFill
    bool failLoad = false;  // every load fails with kNetworkError
    bool failShow = false;  // a loaded ad fails to display
    double adSeconds = 5;   // the countdown; closing the view earlier skips the ad
};

struct AdEvent {
    enum class Kind { Initialized, Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden };
    Kind kind;
    std::string unit;
    int errorCode = 0;
    AdResult result = AdResult::Finished;  // Hidden only: watched to the end, or closed early
};

class HouseAdService {
public:
    static constexpr int kNoFill = 204;
    static constexpr int kNetworkError = -1009;
    static constexpr int kNotReady = -24;
    static constexpr int kNotInitialized = -23;

    explicit HouseAdService(std::string name) : name_(std::move(name)) {}

    std::string name() const { return name_; }
    AdBehaviour behaviour;
    std::function<void(const AdEvent&)> onEvent;

    // An empty key is refused (logged), and the service stays uninitialised.
    void Initialize(const std::string& key);
    bool initialized() const { return initialized_; }
    void SetConsent(bool granted) { consent_ = granted, consentSet_ = true; }
    bool consentSet() const { return consentSet_; }
    bool consent() const { return consent_; }

    void Load(const std::string& unit);
    bool IsReady(const std::string& unit) const;
    // Not ready: a DisplayFailed event. Otherwise the ad view opens until Close.
    void Show(const std::string& unit);
    bool showing() const { return !showingUnit_.empty(); }
    const std::string& showingUnit() const { return showingUnit_; }
    double secondsLeft() const { return secondsLeft_; }
    // Closes the ad on screen: finished once its countdown has run out, skipped before.
    void Close();
    void Click();

    // Advances load times and the countdown by real seconds, then delivers the queued events in order.
    void Tick(double seconds);
    size_t pendingEvents() const { return queue_.size(); }

private:
    enum class UnitState { Idle, Loading, Ready };
    struct Unit {
        UnitState state = UnitState::Idle;
        double loadLeft = 0;
    };
    void Post(AdEvent event) { queue_.push_back(std::move(event)); }

    std::string name_;
    bool initialized_ = false;
    bool consent_ = false;
    bool consentSet_ = false;
    std::map<std::string, Unit> units_;
    std::string showingUnit_;
    double secondsLeft_ = 0;
    std::vector<AdEvent> queue_;
};

}  // namespace eng
