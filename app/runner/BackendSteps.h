#pragma once
// Script steps and reports for the game-backend service:
//   {"backend_settle": 15}        frames run until every backend call has been answered, for up to 15 s of
//                                  real time (the service answers in real time, not in game time)
//   report "backend"              {"state": "SignedIn" | "SigningIn" | "SignedOut", "league": ..., "pending": N}
namespace golf::runner {

void RegisterBackendSteps();

}  // namespace golf::runner
