#pragma once
// One level button on the map: its three stars, its lock look and what pressing it does. The button's own
// picture is the locked look; an unlocked level takes lockSprite instead.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
namespace ui {
class Image;
}
}  // namespace eng

namespace golf {

class MapCanvasGUI;

class MapLevelUI : public eng::Component {
public:
    // ---- set per button on the map
    std::vector<eng::GameObject*> stars;  // three
    eng::ui::Image* buttonImage = nullptr;
    std::string lockSprite;  // the unlocked look
    int mapInt = 0;          // the map page the button lies on
    int levelNumber = 0;
    std::string Sender;  // the course to load

    bool IsLocked = true;  // as last applied; locked until the map first refreshes it
    MapCanvasGUI* _mapScript = nullptr;

    void UpdateState(int starsCount, bool isLocked);
    void UpdateStars(int starsCount);
    // An unlocked level opens the level panel for itself; a locked one says so in "Popup1".
    void ButtonPressed();
};

}  // namespace golf
