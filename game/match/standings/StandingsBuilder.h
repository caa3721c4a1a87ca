#pragma once
// The end view's standings: a heading and one EndPlayerEntry row per golfer of a match, top first.
#include <vector>

namespace eng {
class GameObject;
}

namespace golf {

class EndPlayerEntry;

struct StandingsBuilder {
    static constexpr int kRows = 6;
    static std::vector<EndPlayerEntry*> Build(eng::GameObject& parent);
};

}  // namespace golf
