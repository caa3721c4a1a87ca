#pragma once
// Surface properties of a collider. Two touching surfaces use the average of each value.
namespace eng {

struct PhysicsMaterial {
    float friction;          // sliding (Coulomb) friction coefficient
    float bounciness;        // restitution, 0 = no bounce
    float rollingFriction;   // rolling resistance arm in world units: resisting torque = value * normal force
    float spinningFriction;  // resistance to spinning about the contact normal, same units
};

// The tuned defaults, in one place. A ball of radius 0.11 rolling without slipping on a flat surface decelerates
// by rollingFriction * g / (1.4 * radius) = 0.009 * 9.81 / 0.154 = 0.57 units/s^2. A shot pushes the ball through
// its centre, so it first skids (sliding friction 0.5) until it rolls at 5/7 of its speed. Measured on a flat mesh
// green (tests/engine/RollingTest.cpp): a shot of 1 unit/s rests after 0.37 units and 0.7 s, 2 u/s after 1.6
// units and 1.8 s, 4 u/s after 6.4 units and 4.1 s, 7 u/s (the strongest shot) after 19 units and 7.4 s.
// Rolling resistance brings the speed to exactly zero, so a ball does not creep on.
struct PhysicsMaterialDefaults {
    static constexpr float friction = 0.5f;
    static constexpr float bounciness = 0.0f;
    static constexpr float rollingFriction = 0.009f;
    static constexpr float spinningFriction = 0.005f;
    // Relative speed below which contacts do not bounce, so resting balls do not jitter.
    static constexpr float bounceThreshold = 0.5f;

    static constexpr PhysicsMaterial Default() { return {friction, bounciness, rollingFriction, spinningFriction}; }
};

}  // namespace eng
