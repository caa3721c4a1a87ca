/*
 * Implements the vector, angle and rotation helpers on top of glm, taking and returning angles in
 * degrees and using radians only inside. Several functions test for a near-zero length before
 * dividing and return a fallback instead. Euler and EulerAngles are inverses, so the axis order of
 * one cannot change without the other.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace eng {

float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
float Magnitude(const Vector3& v) { return std::sqrt(glm::dot(v, v)); }

Vector3 Normalized(const Vector3& v) {
    float m = Magnitude(v);
    return m > 1e-5f ? v / m : Vector3(0);
}

float Distance(const Vector3& a, const Vector3& b) { return Magnitude(a - b); }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }
float LerpFloat(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float dist = Magnitude(delta);
    // Returning the target itself ends the motion exactly: steps of 3 from 0 towards 10 give 3, 6,
    // 9, 10. The zero test also keeps a negative step from dividing by zero.
    if (dist <= maxDistanceDelta || dist == 0.0f) return target;
    return current + delta / dist * maxDistanceDelta;
}

float MoveTowardsFloat(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float DeltaAngle(float current, float target) {
    // fmod leaves a value between -360 and 360, so one correction is enough. From 350 to 10 the
    // difference is -340, which becomes 20; -180 becomes 180.
    float delta = std::fmod(target - current, 360.0f);
    if (delta <= -180.0f) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    float sqr = SqrMagnitude(planeNormal);
    if (sqr < 1e-12f) return v;
    // Dividing by the squared length lets the normal have any length.
    return v - planeNormal * (glm::dot(v, planeNormal) / sqr);
}

float Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denom < 1e-15f) return 0;
    // Rounding can push the cosine slightly past 1, where acos would give NaN.
    float c = std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * kRad2Deg;
}

Quaternion QuatIdentity() { return Quaternion(1, 0, 0, 0); }

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * kDeg2Rad, Normalized(axis));
}

Quaternion Euler(float xDeg, float yDeg, float zDeg) {
    // About z first, then x, then y: q = qy * qx * qz.
    return AngleAxis(yDeg, vec3::up) * AngleAxis(xDeg, vec3::right) * AngleAxis(zDeg, vec3::forward);
}

Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

namespace {
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360, which would break the range
    // below 360.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& q) {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; element (row 1, col 2) = -sin(x)
    float sx = -m[2][1];
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Close to x = 90 or -90 degrees, y and z turn about the same axis and cannot be told apart.
    // The other branch then fixes z at 0 and gives the whole turn to y.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Normalized(forward);
    if (SqrMagnitude(f) == 0) return QuatIdentity();
    // The order of the operands sets the handedness: up (0,1,0) crossed with forward (0,0,1) gives
    // right (1,0,0).
    Vector3 r = glm::cross(up, f);
    if (SqrMagnitude(r) < 1e-12f) {
        // Up and forward are parallel: pick any right that is perpendicular.
        r = glm::cross(std::fabs(f.y) < 0.99f ? vec3::up : vec3::right, f);
    }
    r = Normalized(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float AngleBetween(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped to get the shorter
    // angle.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return d > 1.0f - 1e-7f ? 0.0f : 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = AngleBetween(from, to);
    // Guards the division below. For rotations 90 degrees apart and a limit of 30, the fraction is
    // one third.
    if (angle == 0.0f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }

// With an upward normal and a point at height 2, distance is -2, so a point at height 5 measures
// 3.
Plane::Plane(const Vector3& inNormal, const Vector3& inPoint)
    : normal(Normalized(inNormal)), distance(-glm::dot(Normalized(inNormal), inPoint)) {}

float Plane::GetDistanceToPoint(const Vector3& p) const { return glm::dot(normal, p) + distance; }

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float vdot = glm::dot(ray.direction, normal);
    float ndot = -glm::dot(ray.origin, normal) - distance;
    if (std::fabs(vdot) < 1e-7f) {
        enter = 0;
        return false;
    }
    // From height 5 straight down onto the ground plane this is -5 / -1 = 5. A plane behind the
    // origin still writes its negative distance but answers false.
    enter = ndot / vdot;
    return enter > 0;
}

}  // namespace eng
