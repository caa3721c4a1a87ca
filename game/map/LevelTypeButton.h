#pragma once
// One match offer: charges its entry fee once and starts the match scene in the background, or, short of
// coins, says so and moves the menu to the shop 3 seconds later without charging anything.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "game/match/MatchInfo.h"

namespace eng::ui {
class NavigationGraph;
}

namespace golf {

class LevelTypeButton : public eng::Component {
public:
    static constexpr float kShopDelaySeconds = 3;

    // ---- set per offer
    int matchTypeId = 0;      // the match tier, MatchInfo::LastMatchId
    int64_t matchCost = 0;    // the tier's entry fee
    std::string sceneLoader;  // the match scene loaded in the background
    eng::ui::NavigationGraph* graphController = nullptr;
    MatchInfo::ModeType gameMode = MatchInfo::ModeType::Race;
    // The counter bar's signed change, as (amount, "coin"); empty where the screen has no counter bar.
    std::function<void(int64_t amount, const std::string& currency)> showChange;

    bool startedLoading = false;  // one charged press per button
    int64_t _coinLong = 0;        // the cash balance, read when shown and again at the press

    void OnEnable() override;
    void ButtonPressed();

private:
    eng::Coroutine ToShopLater();
    void GoTo(const char* node);
};

}  // namespace golf
