#pragma once
// Strict reading of one JSON object of a course file. Every failure names the field by its path
// ("elements[2].speed: expected a number"); unknown fields are errors too, so a typo never passes silently.
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"
#include "game/play/course/CourseFormatError.h"

namespace golf {

class JsonFields {
public:
    JsonFields(const nlohmann::json& value, std::string path);

    bool Has(std::string_view key) const;
    std::string PathOf(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view key, std::string_view message) const;

    float Number(std::string_view key);
    float Number(std::string_view key, float fallback);
    float Positive(std::string_view key);
    float Positive(std::string_view key, float fallback);
    int Integer(std::string_view key);
    int Integer(std::string_view key, int fallback);
    bool Bool(std::string_view key, bool fallback);
    std::string String(std::string_view key);
    std::string String(std::string_view key, std::string_view fallback);
    // One of the allowed words; returns its index in the list.
    int Choice(std::string_view key, std::initializer_list<std::string_view> allowed);
    int Choice(std::string_view key, std::initializer_list<std::string_view> allowed, int fallback);
    eng::Vector2 Vec2(std::string_view key);
    eng::Vector3 Vec3(std::string_view key);
    eng::Vector3 Vec3(std::string_view key, eng::Vector3 fallback);
    eng::Vector3 Size(std::string_view key);                          // three positive numbers
    eng::Vector4 Color(std::string_view key, eng::Vector4 fallback);  // [r, g, b] or [r, g, b, a], 0..1

    // An array field (empty when absent and optional); each element is read with a JsonFields of its own.
    const nlohmann::json& Array(std::string_view key, bool required = false);
    JsonFields Object(std::string_view key);
    static std::string ElementPath(std::string_view arrayPath, size_t index);

    // Reports the first field that was never read.
    void Finish() const;

private:
    const nlohmann::json& Take(std::string_view key);
    const nlohmann::json* TakeOptional(std::string_view key);
    std::vector<float> Numbers(std::string_view key, const nlohmann::json& v, size_t minCount, size_t maxCount) const;

    const nlohmann::json& _value;
    std::string _path;
    std::set<std::string, std::less<>> _read;
};

}  // namespace golf
