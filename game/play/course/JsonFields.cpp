/*
 * Wraps one JSON object and hands out its fields, checked for type and range, throwing
 * CourseFormatError at the first bad one. Reads go through Take or TakeOptional, which note the
 * key in _read; Finish then compares the object's keys with that set. So a caller reads every
 * field it knows first and calls Finish last. Nested objects are wrapped separately, each with its
 * own path and its own set of read keys.
 */
#include "game/play/course/JsonFields.h"

#include <cmath>

namespace golf {

namespace {
std::string Describe(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            // Integers, signed or unsigned, and floating-point values all end up here.
            return "a number";
    }
}
}  // namespace

// Keeps a reference to the value, not a copy, so the parsed document must outlive this reader. The
// object check here lets the other methods look up keys without testing the type again.
JsonFields::JsonFields(const nlohmann::json& value, std::string path) : _value(value), _path(std::move(path)) {
    if (!_value.is_object())
        throw CourseFormatError((_path.empty() ? std::string("top level") : _path) + ": expected an object, found " +
                                Describe(_value));
}

// Does not count as reading: a field that is only asked about is still reported by Finish.
bool JsonFields::Has(std::string_view key) const { return _value.contains(key); }

std::string JsonFields::PathOf(std::string_view key) const {
    return _path.empty() ? std::string(key) : _path + "." + std::string(key);
}

void JsonFields::Fail(std::string_view key, std::string_view message) const {
    throw CourseFormatError(PathOf(key) + ": " + std::string(message));
}

std::string JsonFields::ElementPath(std::string_view arrayPath, size_t index) {
    return std::string(arrayPath) + "[" + std::to_string(index) + "]";
}

const nlohmann::json& JsonFields::Take(std::string_view key) {
    const nlohmann::json* v = TakeOptional(key);
    if (!v) Fail(key, "missing");
    return *v;
}

// The other readers rest on this: null means the key is absent, while a JSON null is found and
// then fails the type check of its reader.
const nlohmann::json* JsonFields::TakeOptional(std::string_view key) {
    auto it = _value.find(key);
    if (it == _value.end()) return nullptr;
    // Noted before the value is checked, which is harmless because a failed check throws and
    // Finish is not reached.
    _read.emplace(key);
    return &*it;
}

float JsonFields::Number(std::string_view key) {
    const auto& v = Take(key);
    if (!v.is_number()) Fail(key, "expected a number, found " + Describe(v));
    double d = v.get<double>();
    // Tested as a double, before narrowing: 1e300 is reported here instead of overflowing the
    // float.
    if (!std::isfinite(d) || std::fabs(d) > 1e7) Fail(key, "number out of range");
    return float(d);
}

// The fallback is returned as given, without the range check; the other overloads with a fallback
// do the same. A field that is present but wrong still fails and never falls back.
float JsonFields::Number(std::string_view key, float fallback) { return Has(key) ? Number(key) : fallback; }

float JsonFields::Positive(std::string_view key) {
    float v = Number(key);
    // Tests the narrowed float, so a tiny value such as 1e-50, which becomes 0, is refused too.
    if (!(v > 0)) Fail(key, "expected a number above 0");
    return v;
}

float JsonFields::Positive(std::string_view key, float fallback) { return Has(key) ? Positive(key) : fallback; }

int JsonFields::Integer(std::string_view key) {
    const auto& v = Take(key);
    // Goes by how the number is written: 2 is accepted, 2.0 is a floating-point value and fails.
    if (!v.is_number_integer()) Fail(key, "expected a whole number, found " + Describe(v));
    auto i = v.get<long long>();
    if (i < -1000000 || i > 1000000) Fail(key, "number out of range");
    return int(i);
}

int JsonFields::Integer(std::string_view key, int fallback) { return Has(key) ? Integer(key) : fallback; }

bool JsonFields::Bool(std::string_view key, bool fallback) {
    const auto* v = TakeOptional(key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(key, "expected true or false, found " + Describe(*v));
    return v->get<bool>();
}

std::string JsonFields::String(std::string_view key) {
    const auto& v = Take(key);
    if (!v.is_string()) Fail(key, "expected a string, found " + Describe(v));
    return v.get<std::string>();
}

std::string JsonFields::String(std::string_view key, std::string_view fallback) {
    return Has(key) ? String(key) : std::string(fallback);
}

// The index follows the order of allowed, so callers that map it to an enum must keep both in the
// same order. The list for the error message grows only while the words fail to match.
int JsonFields::Choice(std::string_view key, std::initializer_list<std::string_view> allowed) {
    std::string word = String(key);
    int index = 0;
    std::string list;
    for (auto a : allowed) {
        if (a == word) return index;
        list += (index ? ", \"" : "\"") + std::string(a) + "\"";
        ++index;
    }
    Fail(key, "expected one of " + list + ", found \"" + word + "\"");
}

int JsonFields::Choice(std::string_view key, std::initializer_list<std::string_view> allowed, int fallback) {
    return Has(key) ? Choice(key, allowed) : fallback;
}

// Takes the value already looked up and uses key only for messages; the caller has to mark the
// field as read. Callers index the result without a check, relying on minCount.
std::vector<float> JsonFields::Numbers(std::string_view key, const nlohmann::json& v, size_t minCount,
                                       size_t maxCount) const {
    std::string expected = minCount == maxCount ? "expected an array of " + std::to_string(minCount) + " numbers"
                                                : "expected an array of " + std::to_string(minCount) + " to " +
                                                      std::to_string(maxCount) + " numbers";
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) Fail(key, expected);
    std::vector<float> out;
    for (const auto& e : v) {
        if (!e.is_number()) Fail(key, expected);
        double d = e.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > 1e7) Fail(key, "number out of range");
        out.push_back(float(d));
    }
    return out;
}

eng::Vector2 JsonFields::Vec2(std::string_view key) {
    auto n = Numbers(key, Take(key), 2, 2);
    return {n[0], n[1]};
}

eng::Vector3 JsonFields::Vec3(std::string_view key) {
    auto n = Numbers(key, Take(key), 3, 3);
    return {n[0], n[1], n[2]};
}

eng::Vector3 JsonFields::Vec3(std::string_view key, eng::Vector3 fallback) { return Has(key) ? Vec3(key) : fallback; }

eng::Vector3 JsonFields::Size(std::string_view key) {
    eng::Vector3 s = Vec3(key);
    if (!(s.x > 0 && s.y > 0 && s.z > 0)) Fail(key, "expected three numbers above 0");
    return s;
}

eng::Vector4 JsonFields::Color(std::string_view key, eng::Vector4 fallback) {
    const auto* v = TakeOptional(key);
    if (!v) return fallback;
    auto n = Numbers(key, *v, 3, 4);
    for (float c : n)
        if (c < 0 || c > 1) Fail(key, "colour components must lie between 0 and 1");
    // Three components mean an opaque colour: [1, 0, 0] becomes (1, 0, 0, 1).
    return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

const nlohmann::json& JsonFields::Array(std::string_view key, bool required) {
    // Static because a reference to it is returned and must outlive the call.
    static const nlohmann::json empty = nlohmann::json::array();
    const auto* v = required ? &Take(key) : TakeOptional(key);
    if (!v) return empty;
    if (!v->is_array()) Fail(key, "expected an array, found " + Describe(*v));
    return *v;
}

// Marks only the key itself as read here; the fields inside are checked only if the returned
// reader's own Finish is called.
JsonFields JsonFields::Object(std::string_view key) { return JsonFields(Take(key), PathOf(key)); }

void JsonFields::Finish() const {
    for (auto it = _value.begin(); it != _value.end(); ++it)
        if (!_read.count(it.key())) throw CourseFormatError(PathOf(it.key()) + ": unknown field");
}

}  // namespace golf
