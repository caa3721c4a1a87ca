#pragma once
// Surface properties of a collider. Two touching surfaces use the average of each value.
namespace eng {

struct PhysicsMaterial {
    float friction;         // sliding (Coulomb) friction coefficient
    float bounciness;       // restitution, 0 = no bounce
    float rollingFriction;  // rolling resistance arm in world units: resisting torque = value * normal force
    float spinningFriction; // resistance to spinning about the contact normal, same units
};

// The tuned defaults, in one place. A ball of radius 0.11 and mass 1 rolling without slipping on a flat surface
// decelerates by rollingFriction * g / (1.4 * radius) = 0.012 * 9.81 / 0.154 = 0.76 units/s^2, so a putt at
// 2 units/s rolls about 2.6 units and rests after about 2.6 s; at 4 units/s about 10.5 units in 5.3 s.
// Sliding friction 0.5 turns a skidding ball into a rolling one within a few centimetres. Rolling resistance
// reaches exactly zero speed, so a ball does not creep on.
struct PhysicsMaterialDefaults {
    static constexpr float friction = 0.5f;
    static constexpr float bounciness = 0.0f;
    static constexpr float rollingFriction = 0.012f;
    static constexpr float spinningFriction = 0.005f;
    // Relative speed below which contacts do not bounce, so resting balls do not jitter.
    static constexpr float bounceThreshold = 0.5f;

    static constexpr PhysicsMaterial Default() { return {friction, bounciness, rollingFriction, spinningFriction}; }
};

}  // namespace eng
