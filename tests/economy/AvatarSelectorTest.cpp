// AvatarSelector is the one avatar list: while it lives, the libraries below the shop (lobbies, match lists,
// leaderboards) draw their avatars from it through AvatarPictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "game/backend/AvatarPictures.h"
#include "game/economy/AvatarSelector.h"
#include "game/economy/ShopCatalogue.h"

namespace golf {
namespace {

using AvatarSelectorTest = economy_test::EconomyTest;

TEST_F(AvatarSelectorTest, ByDefaultListsEveryCatalogueAvatarInOrder) {
    auto& selector = world.CreateObject("AvatarSelector").AddComponent<AvatarSelector>();
    const std::vector<AvatarItem>& catalogue = ShopCatalogue::Content().avatars;
    ASSERT_FALSE(catalogue.empty());
    ASSERT_EQ(selector.avatars.size(), catalogue.size());
    for (const AvatarItem& a : catalogue) {
        EXPECT_EQ(selector.avatars[size_t(a.number)], ShopCatalogue::AvatarPicture(a.number));
        EXPECT_EQ(AvatarPictures::SpriteOf(a.number), ShopCatalogue::AvatarPicture(a.number));
    }
    world.DestroyImmediate(&selector.gameObject());
}

TEST_F(AvatarSelectorTest, PlugsItsListIntoTheSeamWhileItLives) {
    auto& object = world.CreateObject("AvatarSelector");
    world.BeginBuild();
    auto& selector = object.AddComponent<AvatarSelector>();
    selector.avatars = {"face/a", "face/b", "face/c"};
    world.EndBuild();
    struct Case {
        int number;
        const char* sprite;
    };
    // A number the list lacks (another player's avatar text is not checked) shows the first face.
    for (const Case c : {Case{0, "face/a"}, Case{2, "face/c"}, Case{3, "face/a"}, Case{-1, "face/a"}})
        EXPECT_EQ(AvatarPictures::SpriteOf(c.number), c.sprite) << c.number;

    world.DestroyImmediate(&object);
    ASSERT_EQ(AvatarSelector::Instance, nullptr);
    EXPECT_EQ(AvatarPictures::SpriteOf(2), AvatarPictures::CataloguePicture(2));
    EXPECT_EQ(AvatarPictures::SpriteOf(-4), AvatarPictures::CataloguePicture(0));
}

}  // namespace
}  // namespace golf
