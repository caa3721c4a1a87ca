#pragma once
// Figures of one course file for `golf-courses stats` and `verify`: route length (teleporter jumps not counted),
// turns, height change along the route, course elements and obstacles by kind, the recorded solution's strokes,
// and a layout fingerprint (greens, walls, blocks and elements, rounded) that tells two holes apart.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/play/course/CourseData.h"

namespace golf::courses {

struct HoleStats {
    std::string name;
    int par = 0;
    float routeLength = 0;
    int turns = 0;
    float heightChange = 0;               // climbs and drops along the route, added up
    std::map<std::string, int> elements;  // kind -> count
    int strokes = 0;                      // of the recorded solution; 0 without one
    int window = -1;
    std::string fingerprint;

    static HoleStats Of(const CourseData& course);
    static std::optional<HoleStats> Read(const std::filesystem::path& file, std::string& error);
    std::string ElementText() const;

    struct Summary {
        int holes = 0;
        float routeAverage = 0;
        float turnsAverage = 0;
        int strokes = 0;
        std::map<std::string, int> holesWith;  // kind -> holes that have it
        std::string ElementText() const;
        // The campaign shows every course element kind and split routes on at least kLeastHoles holes each: one
        // line per kind that falls short.
        static constexpr int kLeastHoles = 10;
        std::vector<std::string> Scarce() const;
    };
    static Summary Summarise(const std::vector<HoleStats>& holes);
};

}  // namespace golf::courses
