#pragma once
// Script steps that drive the wall clock and the local ad and store services, so every timer and failure path of
// the economy can be played from a script:
//   {"clock": "2027-01-05T10:00:00+00:00"}   pins the wall clock there (a "Z" or an offset, fractions optional)
//   {"advance": 3600}                         moves it on by seconds (pinning it at the present first)
//   {"ads": {"network": "mediation" | "network" | "both", "fillRate": 0.5, "failLoad": true, "failShow": false,
//            "loadSeconds": 1, "adSeconds": 5}}   how the ad services behave from now on
//   {"ads": {"close": true}}                  closes the ad on screen (before its countdown ends: skipped)
//   {"store": {"outcome": "succeed" | "fail" | "cancel"}}   how the next purchases end
//   {"buy": "com.ardo.cash3"}                 what the shop's product button does
// The output gains "economy": the balances, the no-ads flag and whether an ad is on screen.
namespace golf::runner {

void RegisterEconomySteps();

}  // namespace golf::runner
