#pragma once
// The ground plan of a course in the x-z plane, as the match tools reason about it: where a ball can lie (on a
// green, clear of its edge and of every solid box) and whether a straight roll from one point to another stays
// on such ground. Built from the parsed course, so the generator and the calibrator see the same plan.
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "game/play/course/CourseData.h"

namespace golf::courses {

struct Rect2 {
    eng::Vector2 min{0, 0};
    eng::Vector2 max{0, 0};
    eng::Vector2 Centre() const { return (min + max) * 0.5f; }
};

class MatchArea {
public:
    explicit MatchArea(const CourseData& course);

    // On a green at least `margin` inside its outline and at least `margin` outside every solid.
    bool Playable(eng::Vector2 p, float margin) const;
    // Playable and off every pad and arrow, which push a ball on: where a ball comes to rest.
    bool Restable(eng::Vector2 p, float margin) const;
    // Every point of the segment, sampled every 0.1, is Playable.
    bool Clear(eng::Vector2 from, eng::Vector2 to, float margin) const;
    // Where a bot in this cell is taken to shoot from: the restable point nearest the cell's centre on a 17 x 17 grid,
    // preferring points well clear of edges. None when no ball can lie in the cell.
    std::optional<eng::Vector2> ShotPoint(const Rect2& cell) const;
    // The green height under p (0 off every green).
    float HeightAt(eng::Vector2 p) const;

private:
    struct Solid {
        eng::Vector2 centre;
        eng::Vector2 half;
        float cosYaw, sinYaw;
    };
    std::vector<GreenData> greens_;
    static bool Inside(const Solid& s, eng::Vector2 p, float margin);
    static Solid Footprint(const BoxShape& box);
    std::vector<Solid> solids_;
    std::vector<Solid> pads_;
};

}  // namespace golf::courses
