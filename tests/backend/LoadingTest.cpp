// The loading screen moves on to the menu when the game has one, else to the map; offline it moves on at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/World.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/PlayerPrefs.h"
#include "game/backend/BackendSettings.h"
#include "game/scenes/LoadingScene.h"

namespace golf {
namespace {

// An offline start of the game: the scene it is on after the loading screen.
std::string SceneAfterLoading() {
    BackendSettings::current = BackendSettings{};
    eng::PlayerPrefs::Use(std::make_shared<eng::MemorySettingsStore>());
    if (!eng::World::HasScene(LoadingScene::Name)) LoadingScene::Register();
    eng::World world;
    world.MakeCurrent();
    world.LoadSceneNow(LoadingScene::Name);
    world.Step(0.02f);
    return world.activeScene();
}

TEST(Loading, TheMenuIsPreferredToTheMapOnceItIsRegistered) {
    // Scenes stay registered for the whole process, so each case runs in a child process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            eng::World::RegisterScene("MapScene", [](eng::World&) {});
            std::exit(SceneAfterLoading() == "MapScene" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            eng::World::RegisterScene("MapScene", [](eng::World&) {});
            eng::World::RegisterScene("MainMenu", [](eng::World&) {});
            std::exit(SceneAfterLoading() == "MainMenu" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace golf
