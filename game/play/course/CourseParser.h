#pragma once
// Reads a course file strictly. A missing or malformed field gives an error naming the file and the field, for
// example "River1_1.json: elements[2].JumpSpeed: expected a number, found a string"; nothing is thrown.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/play/course/CourseData.h"

namespace golf {

struct CourseParseResult {
    std::optional<CourseData> course;
    std::string error;  // empty on success
    bool ok() const { return course.has_value(); }
};

// fileName labels the errors ("Test_Flat.json"); the course is named by the file's stem.
CourseParseResult ParseCourse(std::string_view fileName, std::string_view text);
CourseParseResult LoadCourseFile(const std::filesystem::path& path);

}  // namespace golf
