/*
 * Turns course files into named engine resources whose instantiation builds the course in a world.
 * Both ways of registering end in a callback that owns the parsed data and one geometry, and hands
 * that geometry to CourseBuilder at each load. RegisterCourses gathers the paths, sorts them and
 * takes each file stem once; the load mode decides whether a file is parsed there or inside the
 * callback. Failures travel as error strings and log lines.
 */
#include "game/play/course/CourseRegistry.h"

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/play/course/CourseBuilder.h"
#include "game/play/course/CourseParser.h"

namespace golf {

namespace fs = std::filesystem;

namespace {
// The error_code overload makes a missing folder count as false instead of throwing. An empty path
// is refused first, since "courses" alone would be looked up in the working directory.
bool HasCourses(const fs::path& dir) {
    std::error_code ec;
    return !dir.empty() && fs::is_directory(dir / "courses", ec);
}

// Follows the Linux link to the running binary; an empty path on failure makes FindContentDir skip
// this candidate.
fs::path ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}
}  // namespace

fs::path FindContentDir() {
    // A variable that is set but names a folder without "courses" is passed over silently, and the
    // search goes on.
    if (const char* env = std::getenv("GOLF_CONTENT_DIR"); env && *env && HasCourses(env)) return fs::path(env);
    if (fs::path exe = ExecutableDir(); !exe.empty() && HasCourses(exe / ".." / ".." / "content"))
        return fs::weakly_canonical(exe / ".." / ".." / "content");
    // Returned unchecked, so a missing folder here first shows as an error of RegisterCourses.
    return fs::path(GOLF_SOURCE_CONTENT_DIR);
}

void RegisterCourse(std::shared_ptr<const CourseData> course) {
    // The geometry holds a reference to *course, so the callback captures both pointers; with the
    // geometry alone the reference would dangle once the caller dropped the course.
    auto geometry = std::make_shared<const CourseGeometry>(*course);
    eng::Resources::Register(course->name, [course, geometry](eng::World& world) -> eng::GameObject* {
        return &CourseBuilder::Build(world, *geometry);
    });
}

bool RegisterCourseFile(const fs::path& file, std::string* error) {
    CourseParseResult parsed = LoadCourseFile(file);
    if (!parsed.ok()) {
        eng::Log::Error("Course not loaded: " + parsed.error);
        if (error) *error = parsed.error;
        return false;
    }
    RegisterCourse(std::make_shared<const CourseData>(std::move(*parsed.course)));
    return true;
}

namespace {
// The resource of a file not read yet: its first load parses it, and later loads share what that made.
void RegisterOnFirstUse(const fs::path& file) {
    struct Loaded {
        std::shared_ptr<const CourseData> course;  // outlives the geometry, which refers to it
        std::shared_ptr<const CourseGeometry> geometry;
        std::string error;
    };
    // Held by pointer so that copies of the callback share one state, which the callback can also
    // change although its captures are const.
    auto loaded = std::make_shared<Loaded>();
    eng::Resources::Register(file.stem().string(), [file, loaded](eng::World& world) -> eng::GameObject* {
        // Parsing is tried once: success sets the geometry, failure sets the error, and either
        // closes this branch. A malformed file is therefore logged at each load but not read
        // again.
        if (!loaded->geometry && loaded->error.empty()) {
            CourseParseResult parsed = LoadCourseFile(file);
            if (parsed.ok()) {
                loaded->course = std::make_shared<const CourseData>(std::move(*parsed.course));
                // Must refer to the stored course, not to parsed.course, which dies at the end of
                // this block.
                loaded->geometry = std::make_shared<const CourseGeometry>(*loaded->course);
            } else
                loaded->error = parsed.error;
        }
        if (!loaded->geometry) {
            eng::Log::Error("Course not loaded: " + loaded->error);
            return nullptr;
        }
        return &CourseBuilder::Build(world, *loaded->geometry);
    });
}
}  // namespace

CourseRegistration RegisterCourses(const fs::path& contentDir, CourseLoad load) {
    CourseRegistration result;
    std::error_code ec;
    std::vector<fs::path> files;
    // Subfolders group courses (the match holes live in courses/match/); the resource name is still the file's stem.
    for (const auto& entry : fs::recursive_directory_iterator(contentDir / "courses", ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) {
        result.errors.push_back((contentDir / "courses").string() + ": " + ec.message());
        eng::Log::Error("Courses not found: " + result.errors.back());
        return result;
    }
    // By the path's text: comparing paths part by part took a tenth of a headless start.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
    std::set<std::string> names;
    for (const fs::path& file : files) {
        std::string error;
        if (!names.insert(file.stem().string()).second) {
            result.errors.push_back(file.filename().string() + ": another course file has the same name");
            eng::Log::Error("Course not loaded: " + result.errors.back());
        } else if (load == CourseLoad::OnFirstUse) {
            // Nothing is parsed yet, so a malformed file counts as registered and its error
            // appears only at load.
            RegisterOnFirstUse(file);
            result.registered.push_back(file.stem().string());
        } else if (RegisterCourseFile(file, &error)) {
            result.registered.push_back(file.stem().string());
        } else {
            // RegisterCourseFile has already logged this one.
            result.errors.push_back(error);
        }
    }
    eng::Log::Info("Courses registered: " + std::to_string(result.registered.size()));
    return result;
}

}  // namespace golf
