#pragma once
// Reads the tool-written fields of a course file, "handTuned", "route", "shortcuts" and "solution" (see
// content/courses/FORMAT.md).
namespace golf {

class JsonFields;
struct CourseData;

void ReadRouteAndSolution(JsonFields& f, CourseData& course);

}  // namespace golf
