#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshWinding.h"
#include "game/play/course/CourseBuilder.h"
#include "game/play/course/CourseParser.h"
#include "game/play/course/CourseRegistry.h"
#include "game/play/course/Scenery.h"
#include "tests/play/CourseScene.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<fs::path> ShippedCourses() {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(golf::FindContentDir() / "courses"))
        if (e.path().extension() == ".json") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Every value swapped is slow on the 152 generated map holes, which all come out of one writer: the hand-written
// test holes and one generated hole per world stand for them.
std::vector<fs::path> CoursesToMutate() {
    std::vector<fs::path> out;
    for (const fs::path& file : ShippedCourses()) {
        const std::string stem = file.stem().string();
        if (stem.rfind("Test_", 0) == 0 || (stem.size() > 4 && stem.substr(stem.size() - 4) == "1_8"))
            out.push_back(file);
    }
    return out;
}

// Every place in the document, as JSON pointers.
void Paths(const json& v, const json::json_pointer& at, std::vector<json::json_pointer>& out) {
    out.push_back(at);
    if (v.is_object())
        for (auto it = v.begin(); it != v.end(); ++it) Paths(*it, at / it.key(), out);
    else if (v.is_array())
        for (size_t i = 0; i < v.size(); ++i) Paths(v[i], at / i, out);
}

// Any value swapped for a wrong one is either still a course or an error naming the file, never a throw; what
// parses also builds.
TEST(CourseRobustness, EveryFieldSwappedForAWrongValueIsAnErrorOrStillACourse) {
    const json wrong[] = {nullptr, "text", json::array(), json::object(), -1,
                          0,       1e12,   1e300,         true,           json::array({1, 2})};
    eng::Log::SetEcho(false);
    for (const fs::path& file : CoursesToMutate()) {
        std::ifstream in(file);
        json doc = json::parse(in);
        std::vector<json::json_pointer> paths;
        Paths(doc, json::json_pointer(), paths);
        const std::string name = file.filename().string();
        int errors = 0;
        for (const auto& path : paths) {
            if (path.empty()) continue;
            for (const json& value : wrong) {
                json changed = doc;
                changed[path] = value;
                golf::CourseParseResult result;
                ASSERT_NO_THROW(result = golf::ParseCourse(name, changed.dump())) << path.to_string();
                if (!result.ok()) {
                    ++errors;
                    EXPECT_EQ(result.error.rfind(name + ": ", 0), 0u) << result.error;
                    continue;
                }
                eng::World world;
                golf::CourseBuilder::Build(world, *result.course);
                world.Step(1.0f / 60);
            }
        }
        EXPECT_GT(errors, int(paths.size())) << name << ": most wrong values must be refused";
    }
}

// A ball set down on each shipped hole's tee comes to rest there: the tee lies on a green.
TEST(CourseRobustness, EveryShippedTeeHoldsABall) {
    for (const fs::path& file : ShippedCourses()) {
        course_test::CourseScene s(file.stem().string());
        ASSERT_NE(s.course, nullptr) << file;
        const eng::Vector3 tee = s.Find("Tee")->position();
        auto& ball = s.Ball(tee + eng::Vector3(0, 0.05f, 0));
        s.Run(1.0f);
        EXPECT_NEAR(ball.transform().position().y, tee.y, 0.02f) << file.filename();
        EXPECT_LT(eng::Distance(ball.transform().position(), tee), 0.1f) << file.filename();
    }
}

// The window culls back faces, so every mesh of a course and of each scenery is wound for it; the builder says so too.
TEST(CourseRobustness, EveryShippedCourseAndSceneryIsWoundForCulling) {
    auto expectSound = [](const eng::GameObject& root, const std::string& what) {
        auto filters = root.GetComponentsInChildren<eng::MeshFilter>(true);
        EXPECT_FALSE(filters.empty()) << what;
        for (const eng::MeshFilter* f : filters)
            EXPECT_EQ(eng::WindingFault(*f->mesh), "") << what << ": " << f->gameObject().name();
    };
    for (const fs::path& file : ShippedCourses()) {
        eng::Log::Clear();
        course_test::CourseScene scene(file.stem().string());
        ASSERT_TRUE(scene.course) << file;
        expectSound(*scene.course, file.stem().string());
        for (const auto& line : eng::Log::Lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
    }
    eng::World world;
    for (const char* theme : {"Desert", "Beach", "River", "Space", "Castle"})
        expectSound(golf::Scenery::Template(theme)(world), theme);
}

}  // namespace
