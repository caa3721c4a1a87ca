#pragma once
// Runner steps that play the player's ball by the bots' rules.
namespace golf::runner {

// {"autoplay": {"band": N}}: from now until the hole ends, the player's ball is aimed and shot as a bot of skill
// band N (0 to 3) would.
void RegisterBotSteps();

}  // namespace golf::runner
