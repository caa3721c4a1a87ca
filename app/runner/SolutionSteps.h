#pragma once
// The runner step {"solution": true}: plays the current hole's (MatchInfo::LevelToLoad) recorded solution from its
// course file, stroke by stroke at the recorded moments and frame time, through the same shot path as the "shot"
// step. It ends when the last stroke has been taken; a script waits for the result with "until".
namespace eng {
class World;
}

namespace golf::runner {

// Moments count from the latest scene load of `world`.
void RegisterSolutionStep(eng::World& world);

}  // namespace golf::runner
