#pragma once
// Course files as packaged resources: every content/courses/NAME.json becomes the resource NAME, whose
// instantiation builds the course object. Checked registration reads every file at once and leaves a bad one out;
// the game registers by name and reads a file when its course is first loaded, so start-up reads none. Either way a
// bad file is reported in the log, never thrown.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace golf {

struct CourseData;

struct CourseRegistration {
    std::vector<std::string> registered;  // resource names
    std::vector<std::string> errors;      // one line per rejected file
};

// The content folder: $GOLF_CONTENT_DIR, else <executable>/../../content (build/bin), else the source tree's.
std::filesystem::path FindContentDir();

enum class CourseLoad {
    Checked,     // every file parsed now; a malformed one is an error of the registration and not registered
    OnFirstUse,  // registered by name; the file is parsed at its first load, which gives null if it is malformed
};

// Every .json under content/courses/, subfolders included, named by its stem; a second file of the same name is an
// error.
CourseRegistration RegisterCourses(const std::filesystem::path& contentDir, CourseLoad load = CourseLoad::Checked);
// Registers one file; false (and the error in the log) when it is malformed.
bool RegisterCourseFile(const std::filesystem::path& file, std::string* error = nullptr);
// Registers a parsed course under its name; every build of it (each Retry, each reload) shares one geometry.
void RegisterCourse(std::shared_ptr<const CourseData> course);

}  // namespace golf
