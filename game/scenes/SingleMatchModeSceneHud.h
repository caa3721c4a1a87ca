#pragma once
// What the player reads on the single-player screen: each number on a chip of its own with an icon and a caption
// (strokes, par or balls left at the top left; cash and XP at the top right, anchored to the corners so a wider
// phone keeps them there), and the dark panel the finish and fail views sit on.
#include <string>

namespace eng {
class GameObject;
}
namespace eng::ui {
class Text;
}

namespace golf {

class GameController;

namespace single_match_hud {

void Build(eng::GameObject& play, GameController& c);
// A dark panel centred in the view, 1400 x 880; made first, so the view's content is drawn over it.
eng::GameObject& EndPanel(eng::GameObject& view);
// One number of the finish panel at height y, its icon before it: cash ("circle") or XP ("disc"); no star shapes, which
// the view would take for its result stars.
eng::ui::Text& IconLine(eng::GameObject& panel, const std::string& name, float y, const std::string& icon);

}  // namespace single_match_hud
}  // namespace golf
