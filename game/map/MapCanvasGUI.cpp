/*
 * Fills and shows the level panel and starts the scene change away from the map. Play and menu
 * both go through Leave, where loading_ lets only the first started load count.
 */
#include "game/map/MapCanvasGUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "engine/ui/kit/SceneLoader.h"
#include "game/match/MatchInfo.h"
#include "game/profile/GolfInfo.h"

namespace golf {

void MapCanvasGUI::ShowOnly(std::vector<eng::ui::Image*>& images, int index) {
    // An index of -1 matches no picture and hides them all, which is how BackToMap uses it. Null
    // slots are skipped but still count as positions.
    for (size_t i = 0; i < images.size(); ++i)
        if (images[i]) images[i]->gameObject().SetActive(int(i) == index);
}

void MapCanvasGUI::OnIconActivate(int levelNumber, int mapInt) {
    MatchInfo::SetModeType = MatchInfo::ModeType::SinglePlayer;
    GolfInfo::SetMapPage(mapInt);
    ShowOnly(ballImages, GolfInfo::CurrentBallSkin());
    ShowOnly(holeImages, GolfInfo::CurrentHoleEffects());
    if (levelText) levelText->text = std::to_string(levelNumber);
    if (mapGraph) mapGraph->GoToNodeByName(PanelNode);
}

void MapCanvasGUI::BackToMap() {
    ShowOnly(ballImages, -1);
    ShowOnly(holeImages, -1);
}

void MapCanvasGUI::PlayLevel() {
    if (loading_) return;
    if (MatchInfo::LevelToLoad.empty()) return eng::Log::Warning("MapCanvasGUI: no level chosen to play");
    Leave(PlayScene);
}

void MapCanvasGUI::BackToMenu() { Leave(MenuScene); }

void MapCanvasGUI::Leave(const char* scene) {
    // The flag is set only when LoadAsync returns something, so after a null result another press
    // can try again.
    if (!loading_) loading_ = eng::ui::SceneLoader::LoadAsync(scene) != nullptr;
}

}  // namespace golf
