#include "game/play/course/CourseSolutionFields.h"

#include <string>

#include "game/play/course/CourseData.h"
#include "game/play/course/CourseFormatError.h"
#include "game/play/course/JsonFields.h"

namespace golf {

void ReadRouteAndSolution(JsonFields& f, CourseData& course) {
    const nlohmann::json& route = f.Array("route");
    if (f.Has("route") && route.size() < 2) f.Fail("route", "expected at least two points");
    for (size_t i = 0; i < route.size(); ++i) {
        const nlohmann::json& p = route[i];
        if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number())
            throw CourseFormatError(JsonFields::ElementPath(f.PathOf("route"), i) + ": expected [x, y, z]");
        course.route.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
    }
    if (!f.Has("solution")) return;
    JsonFields s = f.Object("solution");
    SolutionData solution;
    solution.frameTime = s.Positive("frameTime");
    solution.window = s.Integer("window", -1);
    if (solution.window < -1 || solution.window > 25) s.Fail("window", "expected a whole number from 0 to 25");
    const nlohmann::json& strokes = s.Array("strokes", true);
    if (strokes.empty()) s.Fail("strokes", "expected at least one stroke");
    for (size_t i = 0; i < strokes.size(); ++i) {
        JsonFields st(strokes[i], JsonFields::ElementPath(s.PathOf("strokes"), i));
        SolutionStroke stroke;
        stroke.direction = st.Vec3("direction");
        if (eng::SqrMagnitude(stroke.direction) < 1e-8f) st.Fail("direction", "must not be zero");
        stroke.value = st.Number("value");
        if (stroke.value < 0 || stroke.value > 1) st.Fail("value", "expected a number from 0 to 1");
        stroke.at = st.Number("at");
        if (stroke.at < 0) st.Fail("at", "expected seconds, 0 or more");
        st.Finish();
        solution.strokes.push_back(stroke);
    }
    s.Finish();
    course.solution = std::move(solution);
}

}  // namespace golf
