/*
 * Puts in place the scene, courses, level choice and debug actions that play relies on. Each part
 * is tested first and added only when absent, so earlier registrations and an already chosen level
 * survive a call.
 */
#include "app/window/PlaySetup.h"

#include "engine/core/DebugActions.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/match/MatchInfo.h"
#include "game/play/course/CourseRegistry.h"
#include "game/play/shot/ShotCommands.h"
#include "game/scenes/SingleMatchModeScene.h"

namespace golf {

namespace {
const char* kDefaultLevel = "Test_Flat";
}  // namespace

void PreparePlay() {
    if (!eng::World::HasScene(SingleMatchModeScene::Name)) SingleMatchModeScene::Register();
    // The default level's presence stands for the whole course set: if it is there, no course is
    // registered here.
    if (!eng::Resources::Has(kDefaultLevel)) RegisterCourses(FindContentDir());
    if (MatchInfo::LevelToLoad.empty()) {
        MatchInfo::LevelToLoad = kDefaultLevel;
        MatchInfo::LevelIntLoad = 1;
    }
    if (!eng::DebugActions::Has("SetLevel"))
        eng::DebugActions::Register("SetLevel", [](const nlohmann::json& args) {
            // Both fields are replaced together; a missing number becomes 1, not the previous
            // level's number.
            MatchInfo::LevelToLoad = args.value("name", std::string(kDefaultLevel));
            MatchInfo::LevelIntLoad = args.value("number", 1);
        });
    if (!eng::DebugActions::Has("Shot"))
        eng::DebugActions::Register("Shot", [](const nlohmann::json& args) {
            auto d = args.value("direction", std::vector<float>{0, 0, 1});
            // Checked before d[0] to d[2] are read; an omitted direction is {0, 0, 1} and passes.
            if (d.size() != 3) return eng::Log::Warning("Shot: direction needs three numbers");
            if (!ShotCommands::DirectShot({d[0], d[1], d[2]}, args.value("value", 0.5f)))
                eng::Log::Warning("Shot: the scene has no player ball");
        });
}

}  // namespace golf
