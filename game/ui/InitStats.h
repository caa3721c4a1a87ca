#pragma once
// The statistics window's fields, filled by UI::ShowStatsRank from a member list entry.
#include "engine/core/Component.h"

namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

namespace golf {

struct MembersList;

class InitStats : public eng::Component {
public:
    eng::ui::Text* LoginText = nullptr;
    eng::ui::Text* LevelText = nullptr;
    eng::ui::Text* WinsText = nullptr;
    eng::ui::Text* GainText = nullptr;
    eng::ui::Image* Avatar = nullptr;

    // Name, level and wins as two digits at least, the gain text, the avatar.
    void Fill(const MembersList& entry);
};

}  // namespace golf
