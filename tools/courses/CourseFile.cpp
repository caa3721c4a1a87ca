/*
 * Carries a course between its JSON form, its text and the disk. CourseText fixes the layout,
 * RegisterCourseText puts text through the game's parser before anything is registered, and the
 * file functions report failure by their result and a message instead of throwing on a failed
 * open, write or rename. SolutionJson rounds a solution's numbers to a fixed count of decimals.
 */
#include "tools/courses/CourseFile.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "game/play/course/CourseParser.h"
#include "game/play/course/CourseRegistry.h"

namespace golf::courses {

namespace {
// scale is ten to the power of the decimals kept: with 1e4, 0.123456 becomes 1234.56, then 1235,
// then 0.1235.
double Round(double v, double scale) { return std::round(v * scale) / scale; }
}  // namespace

std::string CourseText(const nlohmann::json& course) {
    std::string out = "{\n";
    size_t i = 0;
    for (auto& [key, value] : course.items()) {
        out += "  \"" + key + "\": ";
        // The first entry decides for the whole list: a list of objects or lists gets one line per
        // entry, a list of plain numbers stays on one line. front() must not be called on an empty
        // array, hence the test before it.
        if (value.is_array() && !value.empty() && value.front().is_structured()) {
            out += "[\n";
            for (size_t e = 0; e < value.size(); ++e)
                out += "    " + value[e].dump() + (e + 1 < value.size() ? ",\n" : "\n");
            out += "  ]";
        } else {
            out += value.dump();
        }
        out += ++i < course.size() ? ",\n" : "\n";
    }
    return out + "}\n";
}

CheckedCourse RegisterCourseText(const std::string& name, const std::string& text) {
    CourseParseResult parsed = ParseCourse(name + ".json", text);
    if (!parsed.ok()) return {nullptr, parsed.error};
    auto course = std::make_shared<const CourseData>(std::move(*parsed.course));
    RegisterCourse(course);
    return {course, {}};
}

bool WriteTextFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
    // The text goes to a neighbouring file first and is then renamed, so a failed write leaves the
    // old course file as it was. The inner block closes the stream before the rename.
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            error = temp.string() + ": cannot be written";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) error = path.string() + ": " + ec.message();
    return !ec;
}

bool ReadTextFile(const std::filesystem::path& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be read";
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

nlohmann::json SolutionJson(const SolutionData& solution) {
    nlohmann::json strokes = nlohmann::json::array();
    for (const SolutionStroke& s : solution.strokes)
        strokes.push_back(
            {{"direction", {Round(s.direction.x, 1e6), Round(s.direction.y, 1e6), Round(s.direction.z, 1e6)}},
             {"value", Round(s.value, 1e4)},
             {"at", Round(s.at, 1e6)}});
    nlohmann::json j = {{"frameTime", Round(solution.frameTime, 1e9)}, {"strokes", strokes}};
    // A negative window means there is none to record, so the key is left out.
    if (solution.window >= 0) j["window"] = solution.window;
    return j;
}

}  // namespace golf::courses
