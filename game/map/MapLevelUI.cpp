/*
 * Applies stars and lock state to one level button and handles its press. A press on an open level
 * first records the choice in MatchInfo, then hands over to the map canvas, which shows the panel.
 */
#include "game/map/MapLevelUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/kit/Popups.h"
#include "game/map/MapCanvasGUI.h"
#include "game/match/MatchInfo.h"

namespace golf {

void MapLevelUI::UpdateState(int starsCount, bool isLocked) {
    IsLocked = isLocked;
    UpdateStars(starsCount);
    if (!isLocked && buttonImage) buttonImage->sprite = lockSprite;
}

void MapLevelUI::UpdateStars(int starsCount) {
    // With 2 stars, indices 0 and 1 are shown and index 2 is hidden.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetActive(starsCount > int(i));
}

void MapLevelUI::ButtonPressed() {
    eng::GameObject* canvas = eng::GameObject::Find(MapCanvasGUI::ObjectName);
    _mapScript = canvas ? canvas->GetComponent<MapCanvasGUI>() : nullptr;
    if (IsLocked) {
        eng::ui::Popups::Show("Popup1", {"Level Locked", "Please Pass Unlocked Level to Unlock!"});
        return;
    }
    // Stored before the panel opens, because MapCanvasGUI::PlayLevel refuses to start while
    // LevelToLoad is empty.
    MatchInfo::LevelToLoad = Sender;
    MatchInfo::LevelIntLoad = levelNumber;
    if (!_mapScript) return eng::Log::Warning("MapLevelUI: no MapCanvas in the scene to show the level on");
    _mapScript->OnIconActivate(levelNumber, mapInt);
}

}  // namespace golf
