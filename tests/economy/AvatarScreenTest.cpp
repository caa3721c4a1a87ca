// The avatar screen as its builder makes it: a free avatar is chosen by a press, one for sale is bought with gold
// and then shows "Owned", and "Selected" follows the chosen avatar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/AvatarControl.h"
#include "game/economy/AvatarSelector.h"
#include "game/economy/EconomyScreens.h"
#include "game/economy/ShopCatalogue.h"
#include "game/profile/GolfInfo.h"

namespace golf {
namespace {

// Each test sets the stored values it needs first and calls Build afterwards, so the screen starts
// from those values.
class AvatarScreenTest : public economy_test::EconomyTest {
protected:
    void SetUp() override {
        // The base SetUp runs first because it installs the settings store and the current world
        // that the rest of this method relies on.
        EconomyTest::SetUp();
        // The level matters later: it is the 4 in the backend call "Avatar n,4" that follows a
        // choice.
        GolfInfo::SetXLevel(4);
        // The conditional picks the list and a copy goes into it, so both lists keep the
        // catalogue's order.
        for (const AvatarItem& a : ShopCatalogue::Content().avatars) (a.forSale ? forSale : free).push_back(a);
        // The tests call front() and back() on both lists, which is undefined on an empty vector.
        // A fatal failure here makes gtest skip the test body.
        ASSERT_FALSE(forSale.empty());
        ASSERT_FALSE(free.empty());
    }
    void Build() {
        control = &BuildAvatarScreen(*canvas);
        Frames(1);
    }
    // Raises the click event directly, without a pointer. The tile must be findable, so the tab
    // that holds it has to be open first, otherwise Find throws.
    void Press(int avatar) {
        Find("AvatarTile" + std::to_string(avatar)).GetComponent<eng::ui::Button>()->onClick.Raise();
    }
    eng::GameObject& Find(const std::string& name) {
        eng::GameObject* o = world.Find(name);
        if (!o) throw std::runtime_error("no active " + name);
        return *o;
    }
    bool Shown(const std::string& name) const { return world.Find(name) != nullptr; }
    // The avatars whose "Selected" mark shows.
    std::vector<int> Selected() const {
        std::vector<int> marked;
        // Marks are gathered in catalogue order. Comparing the result with a one-element list
        // therefore proves two things: the expected mark shows, and no second one is left from the
        // previous choice.
        for (const AvatarItem& a : ShopCatalogue::Content().avatars)
            if (Shown("AvatarChosen" + std::to_string(a.number))) marked.push_back(a.number);
        return marked;
    }
    std::vector<AvatarItem> forSale, free;
    AvatarControl* control = nullptr;
};

TEST_F(AvatarScreenTest, OpensOnTheFreeTabWithTheStoredAvatarSelected) {
    GolfInfo::SetAvatarNum(free.back().number);
    Build();
    EXPECT_TRUE(Shown("AvatarTile" + std::to_string(free.front().number)));
    EXPECT_FALSE(Shown("AvatarTile" + std::to_string(forSale.front().number)));
    EXPECT_EQ(Selected(), std::vector<int>{free.back().number});
    EXPECT_EQ(control->newAvatar.at(0)->sprite, AvatarSelector::Picture(free.back().number));
}

TEST_F(AvatarScreenTest, PressingAFreeAvatarChoosesItWithoutGold) {
    GolfInfo::SetGemAmount(0);
    Build();
    const int n = free.back().number;
    Press(n);
    EXPECT_EQ(GolfInfo::AvatarNum(), n);
    EXPECT_EQ(Selected(), std::vector<int>{n});
    EXPECT_EQ(control->newAvatar.at(0)->sprite, AvatarSelector::Picture(n));
    // Comparing the whole list shows that the choice made exactly one call, so no currency was
    // subtracted.
    EXPECT_EQ(backend.calls, std::vector<std::string>{"Avatar " + std::to_string(n) + ",4"});
}

TEST_F(AvatarScreenTest, AnAvatarForSaleIsBoughtWithGoldAndThenShowsOwned) {
    const AvatarItem& item = forSale.front();
    const std::string n = std::to_string(item.number);
    // One bar more than the price: after the purchase exactly 1 must remain, which tells a correct
    // charge from an emptied balance.
    GolfInfo::SetGemAmount(item.price + 1);
    Build();
    control->ScrollButtonPressed(1);
    EXPECT_EQ(Find("AvatarPrice" + n).GetComponent<eng::ui::Text>()->text, std::to_string(item.price));
    EXPECT_FALSE(Shown("AvatarOwned" + n));

    Press(item.number);
    EXPECT_EQ(GolfInfo::GemAmount(), 1);
    EXPECT_EQ(GolfInfo::AvatarNum(), item.number);
    // This key is the lasting record of ownership; setting it alone is enough to make an avatar
    // open as owned.
    EXPECT_TRUE(eng::PlayerPrefs::HasKey("Avatar" + n));
    EXPECT_TRUE(Shown("AvatarOwned" + n));
    EXPECT_FALSE(Shown("AvatarPrice" + n));
    EXPECT_EQ(Selected(), std::vector<int>{item.number});
    EXPECT_EQ(LastPopup("Popup2"), (std::vector<std::string>{"New Avatar", "Bold Choice in Head Gear!"}));

    // Owned now: a second press chooses it again and charges nothing.
    control->ScrollButtonPressed(0);
    // Another avatar is chosen in between, so the next press on the bought one has a selection to
    // change.
    Press(free.front().number);
    control->ScrollButtonPressed(1);
    Press(item.number);
    EXPECT_EQ(GolfInfo::GemAmount(), 1);
    EXPECT_EQ(Selected(), std::vector<int>{item.number});
}

TEST_F(AvatarScreenTest, AnAvatarBoughtEarlierOpensAsOwnedWithoutItsPrice) {
    const std::string n = std::to_string(forSale.back().number);
    eng::PlayerPrefs::SetInt("Avatar" + n, 1);
    Build();
    control->ScrollButtonPressed(1);
    EXPECT_TRUE(Shown("AvatarOwned" + n));
    EXPECT_FALSE(Shown("AvatarPrice" + n));
    // The first avatar for sale keeps its price, so ownership is per avatar. This needs at least
    // two for sale, otherwise front and back are the same item.
    EXPECT_TRUE(Shown("AvatarPrice" + std::to_string(forSale.front().number)));
}

}  // namespace
}  // namespace golf
