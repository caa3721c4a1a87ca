#pragma once
// Course files as the tools write and read them: a stable text layout (one line per list entry, so a diff shows
// which wall moved), checked by the game's own parser, and registered as the course resource the game loads.
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/play/course/CourseData.h"

namespace golf::courses {

std::string CourseText(const nlohmann::json& course);

struct CheckedCourse {
    std::shared_ptr<const CourseData> course;
    std::string error;  // the parser's message when the text is not a valid course
};
// Parses `text` as the file `name`.json and, when valid, registers it as the resource `name`.
CheckedCourse RegisterCourseText(const std::string& name, const std::string& text);

bool WriteTextFile(const std::filesystem::path& path, const std::string& text, std::string& error);
bool ReadTextFile(const std::filesystem::path& path, std::string& text, std::string& error);

nlohmann::json SolutionJson(const SolutionData& solution);

}  // namespace golf::courses
