/*
 * Reads a script file into a Script and rejects malformed structure before the game starts.
 * LoadScript handles the file and JSON syntax, and ParseScript checks the shape. Action names and
 * their arguments are not checked here but when the runner reaches each step.
 */
#include "app/runner/Script.h"

#include <fstream>

namespace golf::runner {

// Fills `script` as it goes, so after a failure it may hold part of the input. Without a "dt" the
// default of 1/60 s stays.
bool ParseScript(const nlohmann::json& json, Script& script, std::string& error) {
    if (!json.is_object() || !json.contains("steps") || !json["steps"].is_array()) {
        error = "a script is an object with a \"steps\" list";
        return false;
    }
    if (json.contains("dt")) {
        if (!json["dt"].is_number() || json["dt"].get<double>() <= 0) {
            error = "dt: expected a positive number of seconds";
            return false;
        }
        script.frameTime = json["dt"].get<float>();
    }
    if (json.contains("track")) {
        if (!json["track"].is_array()) {
            error = "track: expected a list of object names";
            return false;
        }
        for (auto& name : json["track"]) {
            if (!name.is_string()) {
                error = "track: expected a list of object names";
                return false;
            }
            script.track.push_back(name.get<std::string>());
        }
    }
    int index = 0;
    for (auto& step : json["steps"]) {
        if (!step.is_object() || step.empty()) {
            error = "steps[" + std::to_string(index) + "]: expected an object naming one action";
            return false;
        }
        script.steps.push_back(step);
        ++index;
    }
    return true;
}

bool LoadScript(const std::string& path, Script& script, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    // The last argument turns exceptions off, so bad syntax gives a discarded value to test for.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        error = path + ": not valid JSON";
        return false;
    }
    if (!ParseScript(json, script, error)) {
        // Puts the path before the parser's message: an empty second step in a.json reads "a.json:
        // steps[1]: expected an object naming one action".
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace golf::runner
