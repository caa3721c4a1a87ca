#pragma once
// Where every golfer of a match finished: those still in first (in seat order), then the knocked-out ones, the
// latest out first. Each row shows the hole its golfer was knocked out on.
#include <string>
#include <vector>

namespace golf {

class EndPlayerEntry;

class MatchStandings {
public:
    struct Row {
        std::string name;
        int seat = 0;
        int avatar = 0;
        int level = 0;
        int outOnHole = 0;  // 0 while still in the match
    };

    // Seats a golfer, or replaces the one at that seat.
    void Seat(int seat, const std::string& name, int avatar, int level);
    void SetLevel(int seat, int level);
    void KnockedOut(int seat, int hole);

    std::vector<Row> Order() const;
    // Fills the rows top first (the score column is the knock-out hole, empty for those still in) and hides the
    // rows left over.
    void Fill(const std::vector<EndPlayerEntry*>& entries) const;

private:
    Row* Find(int seat);
    std::vector<Row> _rows;  // in seat order
};

}  // namespace golf
