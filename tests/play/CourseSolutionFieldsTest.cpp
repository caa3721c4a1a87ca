/*
 * Parses one small valid hole again and again, each time with other optional fields appended, and
 * checks how route, shortcuts, solution and handTuned are read or refused. Hole supplies the
 * shared text, so whatever goes wrong comes from the appended part. Two tests compare the parsed
 * values and the defaults of a plain hole; the last runs a table of faulty fields against the
 * start of the expected error.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/play/course/CourseParser.h"

namespace {

// A valid hole with the tool-written fields appended.
std::string Hole(const std::string& extra) {
    // The literal leaves the outer object open and the final brace closes it. extra must therefore
    // be empty or start with a comma, as in Hole(", \"handTuned\": true").
    return R"({"world": "River", "tee": [0, 0.11, 0], "cup": {"position": [0, 3]},
               "greens": [{"rect": {"min": [-1, -1], "max": [1, 4]}}])" +
           extra + "}";
}

TEST(CourseSolutionFieldsTest, RouteAndSolutionAreRead) {
    const auto r = golf::ParseCourse("River1_1.json", Hole(R"(, "route": [[0, 0, 0], [0, 0, 3]],
        "solution": {"frameTime": 0.0166667, "window": 7,
                     "strokes": [{"direction": [0, 0, 2], "value": 0.5, "at": 0}, {"direction": [1, 0, 0], "value": 1, "at": 4.5}]})"));
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.course->route.size(), 2u);
    EXPECT_EQ(r.course->route[1], eng::Vector3(0, 0, 3));
    // The solution is optional: it tests false when the text has none, so it is checked before it
    // is dereferenced.
    ASSERT_TRUE(r.course->solution);
    const golf::SolutionData& s = *r.course->solution;
    EXPECT_FLOAT_EQ(s.frameTime, 0.0166667f);
    EXPECT_EQ(s.window, 7);
    ASSERT_EQ(s.strokes.size(), 2u);
    EXPECT_EQ(s.strokes[0].direction, eng::Vector3(0, 0, 2));  // kept as written; the shot normalises it
    EXPECT_FLOAT_EQ(s.strokes[1].value, 1);
    EXPECT_DOUBLE_EQ(s.strokes[1].at, 4.5);
    // Relies on the bare hole being valid, since the course is used without asking ok().
    EXPECT_FALSE(golf::ParseCourse("A.json", Hole("")).course->solution);
}

// A split route's short cut names the tiles it joins and the cells between; the hand-tuned mark defaults to off.
TEST(CourseSolutionFieldsTest, ShortcutsAndTheHandTunedMarkAreRead) {
    // from and to are indexes into route, counted from 0. Here 1 is the tile [0, 0, 1] and 4 is
    // [0, 0, 2]; the route between them goes round through x = 1, while the short cut goes
    // straight over the via point [0, 0, 1.5].
    const auto r = golf::ParseCourse("River1_1.json", Hole(R"(, "handTuned": true,
        "route": [[0, 0, 0], [0, 0, 1], [1, 0, 1], [1, 0, 2], [0, 0, 2], [0, 0, 3]],
        "shortcuts": [{"from": 1, "to": 4, "via": [[0, 0, 1.5]]}])"));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.course->handTuned);
    ASSERT_EQ(r.course->shortcuts.size(), 1u);
    EXPECT_EQ(r.course->shortcuts[0].from, 1);
    EXPECT_EQ(r.course->shortcuts[0].to, 4);
    ASSERT_EQ(r.course->shortcuts[0].via.size(), 1u);
    EXPECT_EQ(r.course->shortcuts[0].via[0], eng::Vector3(0, 0, 1.5f));
    const auto plain = golf::ParseCourse("A.json", Hole(""));
    EXPECT_FALSE(plain.course->handTuned);
    EXPECT_TRUE(plain.course->shortcuts.empty());
}

TEST(CourseSolutionFieldsTest, BadFieldsAreNamed) {
    // Each row adds one fault to the valid hole. Several sit just past a limit: window 26 against
    // a top of 25, one route point where two are needed. A short cut from 0 to 3 spans the whole
    // four-tile route and gets the same message as one from 1 to 1. Where the expected text stops
    // at a field name, as for handTuned and the stray "x" keys, the place is pinned but not the
    // reason.
    const struct {
        const char* extra;
        const char* error;
    } cases[] = {
        {R"(, "route": [[0, 0, 0]])", "River1_1.json: route: expected at least two points"},
        {R"(, "route": [[0, 0, 0], [0, 1]])", "River1_1.json: route[1]: expected [x, y, z]"},
        {R"(, "solution": {"strokes": [{"direction": [0, 0, 1], "value": 0.5, "at": 0}]})",
         "River1_1.json: solution.frameTime: missing"},
        {R"(, "handTuned": 1)", "River1_1.json: handTuned"},
        {R"(, "shortcuts": [{"from": 0, "to": 1, "via": [[0, 0, 1]]}])", "River1_1.json: shortcuts: needs a route"},
        {R"(, "route": [[0, 0, 0], [0, 0, 1], [0, 0, 2], [0, 0, 3]], "shortcuts": [{"from": 1, "to": 1, "via": [[0, 0, 1]]}])",
         "River1_1.json: shortcuts[0].to: expected a later tile of the route than from"},
        {R"(, "route": [[0, 0, 0], [0, 0, 1], [0, 0, 2], [0, 0, 3]], "shortcuts": [{"from": 0, "to": 3, "via": [[0, 0, 1]]}])",
         "River1_1.json: shortcuts[0].to: expected a later tile of the route than from"},
        {R"(, "route": [[0, 0, 0], [0, 0, 1], [0, 0, 2], [0, 0, 3]], "shortcuts": [{"from": -1, "to": 2, "via": [[0, 0, 1]]}])",
         "River1_1.json: shortcuts[0].from: expected a tile of the route"},
        {R"(, "route": [[0, 0, 0], [0, 0, 1], [0, 0, 2], [0, 0, 3]], "shortcuts": [{"from": 0, "to": 2, "via": []}])",
         "River1_1.json: shortcuts[0].via: expected at least one point"},
        {R"(, "route": [[0, 0, 0], [0, 0, 1], [0, 0, 2], [0, 0, 3]], "shortcuts": [{"from": 0, "to": 2, "via": [[0, 1]]}])",
         "River1_1.json: shortcuts[0].via[0]: expected [x, y, z]"},
        {R"(, "route": [[0, 0, 0], [0, 0, 1], [0, 0, 2], [0, 0, 3]], "shortcuts": [{"from": 0, "to": 2, "via": [[0, 0, 1]], "x": 1}])",
         "River1_1.json: shortcuts[0].x"},
        {R"(, "solution": {"frameTime": 0.02, "strokes": []})",
         "River1_1.json: solution.strokes: expected at least one stroke"},
        {R"(, "solution": {"frameTime": 0.02, "strokes": [{"direction": [0, 0, 0], "value": 0.5, "at": 0}]})",
         "River1_1.json: solution.strokes[0].direction: must not be zero"},
        {R"(, "solution": {"frameTime": 0.02, "strokes": [{"direction": [0, 0, 1], "value": 1.5, "at": 0}]})",
         "River1_1.json: solution.strokes[0].value: expected a number from 0 to 1"},
        {R"(, "solution": {"frameTime": 0.02, "strokes": [{"direction": [0, 0, 1], "value": 0.5, "at": -1}]})",
         "River1_1.json: solution.strokes[0].at: expected seconds, 0 or more"},
        {R"(, "solution": {"frameTime": 0.02, "window": 26, "strokes": [{"direction": [0, 0, 1], "value": 0.5, "at": 0}]})",
         "River1_1.json: solution.window: expected a whole number from 0 to 25"},
        {R"(, "solution": {"frameTime": 0.02, "strokes": [{"direction": [0, 0, 1], "value": 0.5, "at": 0, "x": 1}]})",
         "River1_1.json: solution.strokes[0].x"},
    };
    // The checks are EXPECTs, so one wrong row does not hide the rows after it.
    for (const auto& c : cases) {
        const auto r = golf::ParseCourse("River1_1.json", Hole(c.extra));
        EXPECT_FALSE(r.ok()) << c.extra;
        // Searching from position 0 makes this a prefix test: 0 means the message starts with
        // c.error.
        EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << r.error;
    }
}

}  // namespace
