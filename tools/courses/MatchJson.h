#pragma once
// How the match tools write their JSON: a value that fits on one line stays on one line ({"a": 1, "b": [1, 2]}),
// anything longer opens one member or element per line. Numbers are written as the shortest text that reads back
// the same, so values rounded with Round3 stay short. The same value always gives the same text.
#include <nlohmann/json.hpp>
#include <string>

namespace golf::courses {

using Json = nlohmann::ordered_json;

// The nearest multiple of 0.001; course coordinates need no more.
double Round3(double value);

// The text of `value`, ending with a newline.
std::string FormatJson(const Json& value);

}  // namespace golf::courses
