/*
 * Lays out a JSON value by trying its one-line form first and opening a container over several
 * lines only when that form is too wide, then treating each child the same way two columns deeper.
 * The whole recursion appends to a single string.
 */
#include "tools/courses/MatchJson.h"

#include <cmath>

namespace golf::courses {
namespace {

constexpr size_t kLineWidth = 118;

std::string Inline(const Json& value) {
    if (value.is_object()) {
        std::string out = "{";
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            out += first ? " " : ", ";
            out += Json(key).dump() + ": " + Inline(member);
            first = false;
        }
        return out + (first ? "}" : " }");
    }
    if (value.is_array()) {
        std::string out = "[";
        for (size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + Inline(value[i]);
        return out + "]";
    }
    return value.dump();
}

// `used` is the width of the key already on the line: at indent 2 after `"a": ` (5 characters), a
// container of up to 111 characters stays inline, since 2 + 5 + 111 = 118. A following comma is
// not counted. Scalars and empty containers are never split, however wide.
void Write(const Json& value, size_t indent, size_t used, std::string& out) {
    std::string line = Inline(value);
    if ((!value.is_object() && !value.is_array()) || indent + used + line.size() <= kLineWidth || value.empty()) {
        out += line;
        return;
    }
    const std::string inner(indent + 2, ' ');
    const bool object = value.is_object();
    out += object ? "{\n" : "[\n";
    size_t i = 0;
    // For an array, items() yields the indices as keys, so one loop serves both kinds and the key
    // is written for objects only.
    for (const auto& [key, member] : value.items()) {
        out += inner;
        size_t keyWidth = 0;
        if (object) {
            const std::string k = Json(key).dump() + ": ";
            out += k;
            keyWidth = k.size();
        }
        Write(member, indent + 2, keyWidth, out);
        out += ++i < value.size() ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + (object ? "}" : "]");
}

}  // namespace

double Round3(double value) {
    // For example -0.0004 becomes -0.4, rounds to -0 and is returned as plain 0.
    const double r = std::round(value * 1000) / 1000;
    return r == 0 ? 0 : r;  // no "-0"
}

std::string FormatJson(const Json& value) {
    std::string out;
    Write(value, 0, 0, out);
    return out + "\n";
}

}  // namespace golf::courses
