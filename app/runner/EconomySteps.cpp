/*
 * Gives scripts control over time, ads and purchases, and reports the player's balances. The clock
 * and advance steps share one pinned time, which the engine reads through a replaced clock. The
 * ads and store steps change how the world's test services behave from then on, so they belong
 * before the action they should affect. Steps return a message on bad input and an empty result on
 * success.
 */
#include "app/runner/EconomySteps.h"

#include <string_view>

#include "app/runner/Runner.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/store/PlayerPrefs.h"
#include "game/economy/EconomyServices.h"
#include "game/economy/Purchaser.h"
#include "game/profile/GolfInfo.h"

namespace golf::runner {
namespace {

struct PinnedClock {
    bool pinned = false;
    int64_t utcTicks = 0;
};
// A single static instance, because the clock function below captures nothing and must find the
// time by itself.
PinnedClock& Clock() {
    static PinnedClock clock;
    return clock;
}

void Pin(int64_t utcTicks) {
    Clock() = {true, utcTicks};
    // Game time now stands still until the next clock or advance step. The function reads the
    // stored ticks on each call.
    eng::DateTime::SetClock([] { return Clock().utcTicks; });
}

StepError ClockStep(Runner&, const nlohmann::json& step) {
    if (!step["clock"].is_string()) return "clock: expected a date-time such as \"2027-01-05T10:00:00+00:00\"";
    std::string text = step["clock"].get<std::string>();
    // The round-trip reader wants a fraction; a time given to the second ("...T10:00:00Z", "...+02:00") gets one.
    if (text.size() > 19 && text[10] == 'T' && std::string_view("Z+-").find(text[19]) != std::string_view::npos)
        text.insert(19, ".0");
    // The fraction goes in at index 19, right after the seconds: "2027-01-05T10:00:00Z" becomes
    // "2027-01-05T10:00:00.0Z". Text that already has a fraction has a point there and is left
    // alone.
    auto moment = eng::Format::ParseRoundTrip(text);
    if (!moment || moment->Kind() == eng::DateTimeKind::Unspecified)
        return "clock: " + step["clock"].get<std::string>() + " is not a date-time with \"Z\" or an offset";
    // Stored as UTC: 10:00 at +02:00 pins 08:00.
    Pin(moment->ToUniversalTime().Ticks());
    return {};
}

StepError AdvanceStep(Runner&, const nlohmann::json& step) {
    if (!step["advance"].is_number()) return "advance: expected seconds";
    // Without an earlier clock step, time is frozen at the present moment first. After a clock
    // step at 10:00:00, an advance of 90 gives 10:01:30.
    if (!Clock().pinned) Pin(eng::DateTime::UtcNow().Ticks());
    Pin(Clock().utcTicks + int64_t(step["advance"].get<double>() * eng::DateTime::TicksPerSecond));
    return {};
}

StepError AdsStep(Runner& runner, const nlohmann::json& step) {
    const auto& ads = step["ads"];
    EconomyServices* services = EconomyServices::Of(runner.world());
    if (!ads.is_object()) return "ads: expected an object";
    if (!services) return "ads: no ad services in this run";
    // Closing ends the step, so other keys beside "close" have no effect.
    if (ads.value("close", false)) {
        for (auto* s : {&services->mediation, &services->network})
            if (s->showing()) s->Close();
        return {};
    }
    std::string which = ads.value("network", "both");
    if (which != "mediation" && which != "network" && which != "both")
        return "ads: network: \"mediation\", \"network\" or \"both\"";
    for (auto* s : {&services->mediation, &services->network}) {
        if (which != "both" && s->name() != which) continue;
        eng::AdBehaviour& b = s->behaviour;
        // Each current value serves as its own default, so a step changes just the keys it names.
        b.fillRate = ads.value("fillRate", b.fillRate);
        b.failLoad = ads.value("failLoad", b.failLoad);
        b.failShow = ads.value("failShow", b.failShow);
        b.loadSeconds = ads.value("loadSeconds", b.loadSeconds);
        b.adSeconds = ads.value("adSeconds", b.adSeconds);
    }
    return {};
}

StepError StoreStep(Runner& runner, const nlohmann::json& step) {
    EconomyServices* services = EconomyServices::Of(runner.world());
    if (!services) return "store: no store in this run";
    // A value that is not an object becomes an empty outcome and ends in the error below.
    std::string outcome = step["store"].is_object() ? step["store"].value("outcome", "") : "";
    if (outcome == "succeed")
        services->store->outcome = eng::TestStore::Outcome::Succeed;
    else if (outcome == "fail")
        services->store->outcome = eng::TestStore::Outcome::Fail;
    else if (outcome == "cancel")
        services->store->outcome = eng::TestStore::Outcome::Cancel;
    else
        return "store: expected {\"outcome\": \"succeed\" | \"fail\" | \"cancel\"}";
    return {};
}

StepError BuyStep(Runner&, const nlohmann::json& step) {
    if (!step["buy"].is_string()) return "buy: expected a product id";
    if (!Purchaser::Instance) return "buy: no purchaser in this run (load a scene with the first scene's parts)";
    // The step succeeds once the purchase is requested; its outcome is not checked here.
    Purchaser::Instance->BuyProduct(step["buy"].get<std::string>());
    return {};
}

}  // namespace

void RegisterEconomySteps() {
    Runner::RegisterStep("clock", ClockStep);
    Runner::RegisterStep("advance", AdvanceStep);
    Runner::RegisterStep("ads", AdsStep);
    Runner::RegisterStep("store", StoreStep);
    Runner::RegisterStep("buy", BuyStep);
    Runner::RegisterReport("economy", [](nlohmann::json& out) {
        eng::World* world = eng::World::CurrentOrNull();
        // The report also works without a world or services: adShowing is then false, and the
        // other values do not depend on either.
        EconomyServices* services = world ? EconomyServices::Of(*world) : nullptr;
        out["economy"] = {{"cash", GolfInfo::CoinOfString()},
                          {"gold", GolfInfo::GemAmount()},
                          {"noAds", GolfInfo::ShowAds()},
                          {"adShowing", services && (services->mediation.showing() || services->network.showing())}};
    });
}

}  // namespace golf::runner
