#include <gtest/gtest.h>

#include "MapTestWorld.h"
#include "engine/ui/kit/Navigation.h"
#include "game/scenes/MapScene.h"

namespace golf {
namespace {

class MapSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!eng::World::HasScene(MapScene::Name)) MapScene::Register();
    }
    void Open() {
        t.world.LoadSceneNow(MapScene::Name);
        t.Frames(2);
    }
    eng::GameObject& Object(const std::string& name) {
        eng::GameObject* o = t.world.Find(name);
        if (!o) ADD_FAILURE() << "no active " << name;
        return *o;
    }
    test::MapTestWorld t;
};

TEST_F(MapSceneTest, PressingAnOpenLevelShowsItsPanel) {
    Open();
    t.Click(Object("MapLevel1"));
    EXPECT_TRUE(eng::ui::Navigation::Instance().IsActive("LoadPanel"));
}

}  // namespace
}  // namespace golf
