/*
 * Lays out the standings list and returns its rows for later filling. Each row gets an
 * EndPlayerEntry whose pointers are set to the widgets just created, with the texts left empty.
 */
#include "game/match/standings/StandingsBuilder.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/match/standings/EndPlayerEntry.h"

namespace golf {

using eng::ui::Placement;

std::vector<EndPlayerEntry*> StandingsBuilder::Build(eng::GameObject& parent) {
    eng::GameObject& list =
        eng::ui::CreateElement(parent, "Standings", Placement::Anchored({0, 0.5f}, {60, -40}, {820, 640}));
    eng::ui::CreateText(list, "StandingsHeading", Placement::Anchored({0, 1}, {0, 0}, {820, 60}), "Out on hole", 28)
        .alignment = eng::ui::TextAnchor::MiddleRight;
    std::vector<EndPlayerEntry*> rows;
    for (int i = 0; i < kRows; ++i) {
        // The first row starts 70 units down, below the 60-unit heading. Rows are 85 high and 95
        // apart, so 10 units separate them, and the sixth starts at -545.
        eng::GameObject& row =
            eng::ui::CreateElement(list, "Standing" + std::to_string(i),
                                   Placement::Anchored({0, 1}, {0, -70.0f - 95.0f * float(i)}, {820, 85}));
        auto& entry = row.AddComponent<EndPlayerEntry>();
        const std::string n = std::to_string(i);
        entry.backGroundImage =
            &eng::ui::CreateImage(row, "Highlight", Placement::Stretch(), "", {1, 0.8f, 0.2f, 0.35f}).gameObject();
        // Hidden on every row at first; EndPlayerEntry::Initialize switches it on for place 1.
        entry.backGroundImage->SetActive(false);
        // The grey-blue tint belongs to a blank image; MatchStandings::Fill assigns the sprite
        // later.
        entry.avatarImage = &eng::ui::CreateImage(row, "Avatar" + n, Placement::Anchored({0, 0.5f}, {5, 0}, {75, 75}),
                                                  "", {0.55f, 0.65f, 0.8f, 1});
        entry.playerNameText =
            &eng::ui::CreateText(row, "Name" + n, Placement::Anchored({0, 0.5f}, {95, 0}, {320, 80}), "", 48);
        entry.rankTypeText =
            &eng::ui::CreateText(row, "Rank" + n, Placement::Anchored({0, 0.5f}, {420, 0}, {220, 80}), "", 28);
        entry.rankNumText =
            &eng::ui::CreateText(row, "Level" + n, Placement::Anchored({0, 0.5f}, {645, 0}, {70, 80}), "", 28);
        entry.scoreText = &eng::ui::CreateText(row, "Score" + n, Placement::Anchored({1, 0.5f}, {-5, 0}, {90, 80}), "");
        // Creation order is the order on screen, so index 0 is the top row and receives the
        // best-placed golfer.
        rows.push_back(&entry);
    }
    return rows;
}

}  // namespace golf
