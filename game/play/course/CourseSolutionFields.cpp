/*
 * Reads the route, its shortcuts and the recorded solution into a CourseData, failing with the
 * path of the first bad field. The route is read before the shortcuts, whose indices are checked
 * against its length. Each nested object gets its own JsonFields and its own Finish, so unknown
 * fields inside a shortcut, a stroke or the solution are errors too; finishing f itself is left to
 * the caller.
 */
#include "game/play/course/CourseSolutionFields.h"

#include <string>
#include <string_view>
#include <vector>

#include "game/play/course/CourseData.h"
#include "game/play/course/CourseFormatError.h"
#include "game/play/course/JsonFields.h"

namespace golf {

namespace {

// Points [x, y, z] of an array field, at least `least` of them.
std::vector<eng::Vector3> Points(JsonFields& f, std::string_view key, size_t least, bool required) {
    const nlohmann::json& points = f.Array(key, required);
    // An absent optional field gives an empty list, but one that is present must hold the minimum:
    // "route": [] fails, no route passes.
    if ((required || f.Has(key)) && points.size() < least)
        f.Fail(key, least == 1 ? "expected at least one point" : "expected at least two points");
    std::vector<eng::Vector3> out;
    for (size_t i = 0; i < points.size(); ++i) {
        const nlohmann::json& p = points[i];
        // Checked by hand because a point is a bare array, which JsonFields cannot wrap; the index
        // in the path tells which point is wrong.
        if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number())
            throw CourseFormatError(JsonFields::ElementPath(f.PathOf(key), i) + ": expected [x, y, z]");
        out.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
    }
    return out;
}

// Each shortcut joins two tiles of the route, the earlier first; the cup (the route's last point) is no tile.
void ReadShortcuts(JsonFields& f, CourseData& course) {
    const nlohmann::json& shortcuts = f.Array("shortcuts");
    if (!shortcuts.empty() && course.route.empty()) f.Fail("shortcuts", "needs a route");
    // Five route points make tiles 0 to 3, as point 4 is the cup. With no route this is -1, but
    // then there are no shortcuts left to check.
    const int tiles = int(course.route.size()) - 1;
    for (size_t i = 0; i < shortcuts.size(); ++i) {
        JsonFields sc(shortcuts[i], JsonFields::ElementPath(f.PathOf("shortcuts"), i));
        RouteShortcut shortcut;
        shortcut.from = sc.Integer("from");
        shortcut.to = sc.Integer("to");
        if (shortcut.from < 0 || shortcut.from >= tiles) sc.Fail("from", "expected a tile of the route");
        if (shortcut.to <= shortcut.from || shortcut.to >= tiles)
            sc.Fail("to", "expected a later tile of the route than from");
        shortcut.via = Points(sc, "via", 1, true);
        sc.Finish();
        course.shortcuts.push_back(std::move(shortcut));
    }
}

}  // namespace

void ReadRouteAndSolution(JsonFields& f, CourseData& course) {
    course.handTuned = f.Bool("handTuned", false);
    course.route = Points(f, "route", 2, false);
    ReadShortcuts(f, course);
    if (!f.Has("solution")) return;
    JsonFields s = f.Object("solution");
    SolutionData solution;
    solution.frameTime = s.Positive("frameTime");
    solution.window = s.Integer("window", -1);
    // -1 passes as well, since it stands for a window that was not measured.
    if (solution.window < -1 || solution.window > 25) s.Fail("window", "expected a whole number from 0 to 25");
    const nlohmann::json& strokes = s.Array("strokes", true);
    if (strokes.empty()) s.Fail("strokes", "expected at least one stroke");
    for (size_t i = 0; i < strokes.size(); ++i) {
        JsonFields st(strokes[i], JsonFields::ElementPath(s.PathOf("strokes"), i));
        SolutionStroke stroke;
        stroke.direction = st.Vec3("direction");
        // Compares the squared length, so a direction shorter than 0.0001 is refused; it could not
        // be normalised reliably.
        if (eng::SqrMagnitude(stroke.direction) < 1e-8f) st.Fail("direction", "must not be zero");
        stroke.value = st.Number("value");
        if (stroke.value < 0 || stroke.value > 1) st.Fail("value", "expected a number from 0 to 1");
        stroke.at = st.Number("at");
        if (stroke.at < 0) st.Fail("at", "expected seconds, 0 or more");
        st.Finish();
        solution.strokes.push_back(stroke);
    }
    s.Finish();
    // Stored only once every stroke has passed, so a failure above leaves course.solution as it
    // was.
    course.solution = std::move(solution);
}

}  // namespace golf
