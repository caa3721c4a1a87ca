/*
 * Groups the chosen levels by map, adds four runner steps per hole, and writes one JSON file per
 * map. Bad arguments end with 2 and a failed write with 1; files written before the failure stay.
 */
#include <cstdio>
#include <map>

#include <nlohmann/json.hpp>

#include "tools/courses/CommandOptions.h"
#include "tools/courses/CourseFile.h"

namespace golf::courses {

// scripts OUTDIR: one headless runner script per map that plays each of its holes by the recorded solution to
// "FinishNode", e.g. OUTDIR/River1.json.
int ScriptsCommand(const Args& args) {
    CommandOptions o;
    if (!o.Parse("scripts", args)) return 2;
    if (o.rest.size() != 1) {
        std::fprintf(stderr, "scripts: expected the folder to write into\n");
        return 2;
    }
    const std::filesystem::path dir = o.rest[0];
    std::error_code ec;
    // The error code form keeps a failure here from throwing.
    std::filesystem::create_directories(dir, ec);
    std::map<std::string, nlohmann::json> maps;
    // The map sorts its keys as text, which puts River10 before River2; this list keeps the order
    // in which the levels name their maps.
    std::vector<std::string> order;
    for (const LevelEntry& level : o.Levels()) {
        const std::string map = level.world + std::to_string(level.map);
        if (!maps.count(map)) order.push_back(map), maps[map] = nlohmann::json::array();
        nlohmann::json& steps = maps[map];
        // The order matters: the level is chosen, the mode loaded, the solution started, then the
        // runner waits for the finish.
        steps.push_back({{"debug", "SetLevel"}, {"args", {{"name", level.name}, {"number", level.number}}}});
        steps.push_back({{"load", "SingleMatchMode"}});
        steps.push_back({{"solution", true}, {"label", level.name}});
        steps.push_back({{"until", {{"node", "FinishNode"}}}, {"timeout", 60}, {"label", level.name}});
    }
    for (const std::string& map : order) {
        // The outer object is written by hand so that each step takes one line; the last step gets
        // no comma.
        std::string text = "{\n  \"steps\": [\n";
        const nlohmann::json& steps = maps[map];
        for (size_t i = 0; i < steps.size(); ++i)
            text += "    " + steps[i].dump() + (i + 1 < steps.size() ? ",\n" : "\n");
        text += "  ]\n}\n";
        std::string error;
        if (!WriteTextFile(dir / (map + ".json"), text, error)) {
            std::fprintf(stderr, "scripts: %s\n", error.c_str());
            return 1;
        }
    }
    std::printf("scripts: %zu maps written to %s\n", order.size(), dir.string().c_str());
    return 0;
}

}  // namespace golf::courses
