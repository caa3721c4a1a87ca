/*
 * Writes one golfer's result into the widgets of a standings row. Initialize turns the plain
 * numbers into text through BotRank and ScoreText, and skips any widget that was not assigned.
 */
#include "game/match/standings/EndPlayerEntry.h"

#include <array>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace golf {

namespace {
void SetText(eng::ui::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}
}  // namespace

void EndPlayerEntry::Initialize(const std::string& playerName, float scoreInt, int, int playerXp, int playerNumber) {
    // The highlight is only switched on here, never off, so a row relies on being created with it
    // hidden and on keeping its place.
    if (playerNumber == 1 && backGroundImage) backGroundImage->SetActive(true);
    SetText(playerNameText, playerName);
    // One number feeds both columns: a playerXp of 7 shows "Grinder" beside 7.
    SetText(rankTypeText, BotRank(playerXp));
    SetText(rankNumText, eng::Format::Plain(playerXp));
    SetText(scoreText, ScoreText(scoreInt));
}

// MatchStandings passes the knock-out hole as the score, so 0, still in the match, leaves the cell
// empty and 3 is shown as a number.
std::string EndPlayerEntry::ScoreText(float score) {
    if (score >= 1000) return "Out";
    if (score <= 0) return "";
    return eng::Format::Plain(score);
}

std::string EndPlayerEntry::BotRank(int rank) {
    // The highest level of each name, in order; above the last, "Immortal".
    static constexpr std::array<std::pair<int, const char*>, 11> kRanks{{{4, "Amateur"},
                                                                         {6, "Semi Pro"},
                                                                         {9, "Grinder"},
                                                                         {12, "Captain"},
                                                                         {15, "Heavyweight"},
                                                                         {19, "Big Cheese"},
                                                                         {23, "Champ"},
                                                                         {27, "Mogul"},
                                                                         {30, "Ace"},
                                                                         {33, "Superstar"},
                                                                         {36, "Legend"}}};
    // Takes the first bound that is not below the rank, so the table must stay in ascending order.
    // Rank 7 passes 4 and 6 and stops at 9, "Grinder".
    for (const auto& [top, name] : kRanks)
        if (rank <= top) return name;
    return "Immortal";
}

}  // namespace golf
