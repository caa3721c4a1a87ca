#pragma once
// A runner script: a JSON list of steps driving the real game loop without a window.
//
//   {"steps": [ {"load": "SingleMatchMode"}, {"frames": 30, "dt": 0.0166667}, {"wait": 2.5},
//               {"until": {"node": "FinishNode"}, "timeout": 20}, {"drag": {"from": [640, 360], "to": [640, 200],
//               "frames": 20}}, {"click": "RetryButton"}, {"set": {"key": "SoundFX", "int": 0}},
//               {"debug": "UnlockAll"} ],
//    "track": ["Ball"], "dt": 0.0166667}
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace golf::runner {

struct Script {
    std::vector<nlohmann::json> steps;
    std::vector<std::string> track;  // objects whose positions go into the output
    float frameTime = 1.0f / 60.0f;
};

// Parses a script; on failure returns false and says why, naming the step.
bool ParseScript(const nlohmann::json& json, Script& script, std::string& error);
bool LoadScript(const std::string& path, Script& script, std::string& error);

}  // namespace golf::runner
