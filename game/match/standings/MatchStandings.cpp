/*
 * Keeps one row per seat during a match and sorts a copy into finishing order when the standings
 * are shown. The stored rows stay in seat order, which the stable sort in Order relies on for
 * ties.
 */
#include "game/match/standings/MatchStandings.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/backend/AvatarPictures.h"
#include "game/match/standings/EndPlayerEntry.h"

namespace golf {

// The pointer holds only until _rows next grows or is sorted.
MatchStandings::Row* MatchStandings::Find(int seat) {
    for (Row& row : _rows)
        if (row.seat == seat) return &row;
    return nullptr;
}

void MatchStandings::Seat(int seat, const std::string& name, int avatar, int level) {
    // Replacing a golfer also resets the knock-out hole to 0, so the seat is back in the match.
    if (Row* row = Find(seat)) {
        *row = {name, seat, avatar, level, 0};
        return;
    }
    _rows.push_back({name, seat, avatar, level, 0});
    std::stable_sort(_rows.begin(), _rows.end(), [](const Row& a, const Row& b) { return a.seat < b.seat; });
}

void MatchStandings::SetLevel(int seat, int level) {
    if (Row* row = Find(seat)) row->level = level;
}

void MatchStandings::KnockedOut(int seat, int hole) {
    if (Row* row = Find(seat)) row->outOnHole = hole;
}

std::vector<MatchStandings::Row> MatchStandings::Order() const {
    std::vector<Row> order = _rows;
    // Seats 0 to 3 with knock-out holes 0, 2, 0, 3 come out as seats 0, 2, 3, 1.
    std::stable_sort(order.begin(), order.end(), [](const Row& a, const Row& b) {
        const bool aIn = a.outOnHole == 0, bIn = b.outOnHole == 0;
        if (aIn != bIn) return aIn;
        return a.outOnHole > b.outOnHole;
    });
    return order;
}

void MatchStandings::Fill(const std::vector<EndPlayerEntry*>& entries) const {
    const std::vector<Row> order = Order();
    for (size_t i = 0; i < entries.size(); ++i) {
        EndPlayerEntry* entry = entries[i];
        if (!entry) continue;
        const bool used = i < order.size();
        entry->gameObject().SetActive(used);
        if (!used) continue;
        entry->Initialize(order[i].name, float(order[i].outOnHole), order[i].avatar, order[i].level, int(i) + 1);
        // The picture is set here because Initialize ignores the avatar number.
        if (entry->avatarImage) entry->avatarImage->sprite = AvatarPictures::SpriteOf(order[i].avatar);
    }
}

}  // namespace golf
