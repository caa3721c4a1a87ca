#pragma once
// Course files as packaged resources: every content/courses/NAME.json becomes the resource NAME, whose
// instantiation builds the course object. Files are read and checked when registered; a bad file is reported
// (log and result) and left out, never thrown.
#include <filesystem>
#include <string>
#include <vector>

namespace golf {

struct CourseRegistration {
    std::vector<std::string> registered;  // resource names
    std::vector<std::string> errors;      // one line per rejected file
};

// The content folder: $GOLF_CONTENT_DIR, else <executable>/../../content (build/bin), else the source tree's.
std::filesystem::path FindContentDir();

// Every .json under content/courses/, subfolders included, named by its stem; a second file of the same name is an
// error.
CourseRegistration RegisterCourses(const std::filesystem::path& contentDir);
// Registers one file; false (and the error in the log) when it is malformed.
bool RegisterCourseFile(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace golf
