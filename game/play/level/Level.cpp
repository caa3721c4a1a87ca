/*
 * Sets up a course: Awake publishes Instance and spawns the landscape, then Start applies the sky
 * and reports the par in the form the mode needs. The landscape is a separate object, so OnDisable
 * has to destroy it explicitly.
 */
#include "game/play/level/Level.h"

#include "engine/core/World.h"
#include "game/match/MatchInfo.h"
#include "game/play/ball/PlayReports.h"

namespace golf {

Level* Level::Instance = nullptr;

void Level::Awake() {
    Instance = this;
    if (!landscape) return;
    landscapeObject = &eng::Instantiate(landscape);
    landscapeObject->transform().SetPositionAndRotation({xLocal, yLocal, zLocal}, eng::Euler(0, yRotation, 0));
}

void Level::Start() {
    SetSky(world(), skyMaterial);
    switch (MatchInfo::SetModeType) {
        case MatchInfo::ModeType::Race:
            // A race uses the par as a time budget, a fixed number of seconds per stroke of par.
            PlayReports::Of(world()).RaceTimeLimit(float(par) * kRaceSecondsPerPar);
            break;
        case MatchInfo::ModeType::SinglePlayer:
            PlayReports::Of(world()).LevelPar(par);
            break;
        case MatchInfo::ModeType::Closest:
            break;
    }
}

void Level::OnDisable() {
    if (landscapeObject) eng::GameObject::Destroy(landscapeObject);
    landscapeObject = nullptr;
}

void Level::OnDestroy() {
    // GameStart creates the next course right after destroying the old one, so a newer level may
    // already hold Instance and must keep it.
    if (Instance == this) Instance = nullptr;
}

void Level::SetSky(eng::World& world, const eng::Sky& sky) {
    // An existing sky is overwritten in place, so pointers to the service stay valid.
    if (auto* current = world.Service<eng::Sky>())
        *current = sky;
    else
        world.AddService(std::make_shared<eng::Sky>(sky));
}

}  // namespace golf
