#pragma once
// The engine's math conventions: y up, +z forward, left-handed as the game's rules assume.
// Euler angles are in degrees and apply about z, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // stored w, x, y, z; glm's constructor takes w first
using Matrix4 = glm::mat4;

namespace vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};
}  // namespace vec3

constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;

float SqrMagnitude(const Vector3& v);
float Magnitude(const Vector3& v);
// Unit vector, or zero for a vector too short to have a direction.
Vector3 Normalized(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  // t clamped to [0, 1]
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
float Angle(const Vector3& from, const Vector3& to);  // degrees, 0..180
float Clamp01(float v);
float LerpFloat(float a, float b, float t);
float MoveTowardsFloat(float current, float target, float maxDelta);
// Wraps an angle in degrees into (-180, 180].
float DeltaAngle(float current, float target);

Quaternion QuatIdentity();
Quaternion Euler(float xDeg, float yDeg, float zDeg);
Quaternion Euler(const Vector3& degrees);
Vector3 EulerAngles(const Quaternion& q);  // each in [0, 360)
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose +z is forward and whose +y leans towards up.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = vec3::up);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float AngleBetween(const Quaternion& a, const Quaternion& b);  // degrees
Vector3 Rotate(const Quaternion& q, const Vector3& v);

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit
    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(Normalized(d)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;  // signed distance of the origin along the normal, as in n·p + d = 0
    Plane() = default;
    Plane(const Vector3& inNormal, const Vector3& inPoint);
    float GetDistanceToPoint(const Vector3& p) const;
    // Distance along the ray to the plane; false when the ray is parallel or points away.
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace eng
