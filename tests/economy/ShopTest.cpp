// Buying and equipping in the golf bag, buying avatars, and the gold-to-cash exchange.
#include "EconomyFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "game/economy/AvatarAccessory.h"
#include "game/economy/AvatarControl.h"
#include "game/economy/GolfBagControl.h"
#include "game/economy/ShopAccessory.h"
#include "game/economy/ShopCatalogue.h"
#include "game/economy/ShopPanel.h"
#include "game/profile/GolfInfo.h"

namespace {

using golf::GolfInfo;
using golf::ShopAccessory;
using State = ShopAccessory::AccessoryState;

// Builds on EconomyTest, which supplies the world, canvas, recording backend and popup helpers.
// SetUp adds the menu graph and the golf bag, and Item() wires both into every accessory it makes,
// so a test can read a press's outcome from the graph, the bag, the stored values or the recorded
// backend calls.
class ShopTest : public economy_test::EconomyTest {
protected:
    // Assembles an accessory by hand, with its fields and child objects assigned between
    // BeginBuild and EndBuild. The price is the caller's, so a test can pick round numbers that
    // need not match the catalogue.
    ShopAccessory& Item(const std::string& type, int number, int price, bool premium) {
        auto& object = world.CreateObject(type + std::to_string(number));
        world.BeginBuild();
        auto& item = object.AddComponent<ShopAccessory>();
        item.typeString = type;
        // Type and number joined, for example "golf.ardo.ball" and 5 give "golf.ardo.ball5". The
        // tests look for this same text as the ownership key in PlayerPrefs and in the backend's
        // UserData call.
        item.shopId = type + std::to_string(number);
        item.accessoryNumber = number;
        item.price = price;
        item.isPremium = premium;
        item.rewardImage = "picture" + std::to_string(number);
        item.mainMenuGraph = graph;
        item.bagControl = bag;
        item.ownedObject = &world.CreateObject("Owned", &object.transform());
        item.buyObject = &world.CreateObject("Buy", &object.transform());
        item.usingText = &eng::ui::CreateText(*item.ownedObject, "Using", eng::ui::Placement::At({0, 0}, {9, 9}), "");
        world.EndBuild();
        return item;
    }
    // The base SetUp has to run first, because the graph is created on its canvas.
    void SetUp() override {
        EconomyTest::SetUp();
        graph = &eng::ui::CreateNavigation(*canvas, "Menu", {"MainNode", "ShopNode"}, "MainNode");
        bag = &world.CreateObject("Bag").AddComponent<golf::GolfBagControl>();
    }
    eng::ui::NavigationGraph* graph = nullptr;
    golf::GolfBagControl* bag = nullptr;
};

// Pins the edge of the cash check at price 2500: a balance of 2500 buys and leaves 0, while 2499
// is refused, stays 2499 and moves the menu to ShopNode.
TEST_F(ShopTest, ACashItemAtExactlyTheBalanceIsBoughtAndOneAboveSendsToTheShop) {
    struct Case {
        long long balance;
        bool bought;
    } cases[] = {{2500, true}, {2499, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        // The first case leaves the ball owned and equipped. Without a cleared store the second
        // would not start as NotBought, nor could it expect ball skin 0 after the refusal.
        ClearStore();
        backend.calls.clear();
        GolfInfo::SetCoinOfString(" " + std::to_string(c.balance));  // the stored text may begin with a blank
        auto& item = Item("golf.ardo.ball", 5, 2500, false);
        // The item needs a frame to work out its state from the store before it is pressed.
        Frames(1);
        ASSERT_EQ(item.accessoryState, State::NotBought);
        item.ButtonPressed();
        if (c.bought) {
            EXPECT_EQ(*GolfInfo::Cash(), 0);
            EXPECT_EQ(GolfInfo::CurrentBallSkin(), 5);
            EXPECT_TRUE(eng::PlayerPrefs::HasKey("golf.ardo.ball5"));
            // Buying also equips: the state goes from NotBought straight to Used, with no second
            // press.
            EXPECT_EQ(item.accessoryState, State::Used);
            EXPECT_EQ(item.usingText->text, "In Use");
            EXPECT_EQ(LastPopup("Popup2"),
                      (std::vector<std::string>{"Upgraded Ball!", "Your New Ball Awaits You on the Course!"}));
            // The order is part of the check: the spend, then the balance, then the ownership
            // record, with nothing else sent.
            EXPECT_EQ(backend.calls,
                      (std::vector<std::string>{"Subtract GC 2500", "Subtract ST 2500", "UserData golf.ardo.ball5=1"}));
            EXPECT_TRUE(eng::Log::Contains("Successfully updated user data"));
        } else {
            EXPECT_EQ(*GolfInfo::Cash(), 2499);
            EXPECT_EQ(GolfInfo::CurrentBallSkin(), 0);
            EXPECT_EQ(graph->currentNode(), "ShopNode");
            EXPECT_EQ(LastPopup("Popup2"),
                      (std::vector<std::string>{"Low On Coins?", "Head to the Shop to Get More Coinage!"}));
            // The refusal is decided locally, so not even a failed spend reaches the backend.
            EXPECT_TRUE(backend.calls.empty());
        }
        // Both cases use the same type and number, so the first item is removed at once rather
        // than left beside the second.
        world.DestroyImmediate(&item.gameObject());
    }
}

// Crosses two effect kinds with two currencies. The kind picks the popup and the equipped slot,
// the currency picks the code pair (GM and GB for gold, GC and ST for cash), and the title depends
// on both.
TEST_F(ShopTest, EachKindBuysWithItsOwnTitlePopupCurrencyAndBackendCode) {
    struct Case {
        std::string type;
        bool premium;
        std::string title, popup, backendCall, balanceCall;
    } cases[] = {
        {"golf.ardo.hole", true, "Upgraded Hole FX!", "BlackPopUp", "Subtract GM 30", "Subtract GB 30"},
        {"golf.ardo.hole", false, "Upgraded FXs!", "BlackPopUp", "Subtract GC 30", "Subtract ST 30"},
        {"golf.ardo.eliminate", true, "Upgraded FX!", "Popup2", "Subtract GM 30", "Subtract GB 30"},
        {"golf.ardo.eliminate", false, "Upgraded FXs!", "Popup2", "Subtract GC 30", "Subtract ST 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + (c.premium ? " for gold" : " for cash"));
        ClearStore();
        backend.calls.clear();
        // Both balances start at 100, so a price of 30 must leave 70 in the currency charged and
        // 100 in the other. A charge to the wrong one shows up twice.
        GolfInfo::SetCash(100);
        GolfInfo::SetGemAmount(100);
        auto& item = Item(c.type, 3, 30, c.premium);
        Frames(1);
        item.ButtonPressed();
        EXPECT_EQ(LastPopup(c.popup), (std::vector<std::string>{c.title, "Your New FXs Awaits You on the Course!"}));
        // The spend is booked under its shop code and off the balance the next sign-in reconciles.
        ASSERT_GE(backend.calls.size(), 2u);
        EXPECT_EQ(backend.calls[0], c.backendCall);
        // Only the first two calls are compared, which is why the size is asserted beforehand;
        // later calls are left open here.
        EXPECT_EQ(backend.calls[1], c.balanceCall);
        EXPECT_EQ(GolfInfo::GemAmount(), c.premium ? 70 : 100);
        EXPECT_EQ(*GolfInfo::Cash(), c.premium ? 100 : 70);
        EXPECT_EQ(c.type == "golf.ardo.hole" ? GolfInfo::CurrentHoleEffects() : GolfInfo::CurrentEliminateEffects(), 3);
        world.DestroyImmediate(&item.gameObject());
    }
}

// With 10000 cash against a price of 750, money cannot be the reason for the refusal; the login
// alone decides. The message goes to Popup1, not to the Popup2 used for low funds.
TEST_F(ShopTest, NotLoggedInPressingAnUnownedItemChangesNothing) {
    backend.loggedIn = false;
    GolfInfo::SetCash(10000);
    auto& item = Item("golf.ardo.ball", 2, 750, false);
    Frames(1);
    item.ButtonPressed();
    EXPECT_EQ(LastPopup("Popup1"),
              (std::vector<std::string>{"Not Logged In", "Please Go To Player Profile to Log In"}));
    EXPECT_EQ(*GolfInfo::Cash(), 10000);
    EXPECT_EQ(GolfInfo::CurrentBallSkin(), 0);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("golf.ardo.ball2"));
}

TEST_F(ShopTest, AnOwnedItemIsEquippedWithItsKindsPopupAndSound) {
    // Ownership is an integer stored under the shop id, and it must be there before the item's
    // first frame for the state to come out as Owned.
    eng::PlayerPrefs::SetInt("golf.ardo.hole4", 1);
    auto& item = Item("golf.ardo.hole", 4, 1000, false);
    bag->blackNewBackground = &world.CreateObject("BlackNew");
    // Switched off first, so that finding it active later proves the equip turned it on.
    bag->blackNewBackground->SetActive(false);
    bag->newBlackEquip = &eng::ui::CreateImage(*canvas, "NewBlack", eng::ui::Placement::At({0, 0}, {9, 9}));
    Frames(1);
    ASSERT_EQ(item.accessoryState, State::Owned);
    item.ButtonPressed();
    EXPECT_EQ(GolfInfo::CurrentHoleEffects(), 4);
    EXPECT_EQ(LastPopup("BlackPopUp"),
              (std::vector<std::string>{"Hole FX Updated", "New Effect Will Appear Next Hole"}));
    EXPECT_TRUE(bag->blackNewBackground->activeSelf());
    // The bag shows the item's own rewardImage, which Item() set to "picture" plus the number 4.
    EXPECT_EQ(bag->newBlackEquip->sprite, "picture4");
    ASSERT_FALSE(eng::audio::SoundPlayer::Played().empty());
    EXPECT_EQ(eng::audio::SoundPlayer::Played().back().name, "BallChange");
    EXPECT_EQ(item.accessoryState, State::Used);
    // Taken after the equip popup, so an unchanged count means the second press showed none.
    size_t shown = PopupCount();
    item.ButtonPressed();  // in use: nothing
    EXPECT_EQ(PopupCount(), shown);
}

// No item is marked as owned one by one; the single UnlockAll value has to lift them all out of
// NotBought.
TEST_F(ShopTest, UnlockAllShowsEveryItemOwnedAndExactlyOneInUsePerKind) {
    eng::PlayerPrefs::SetInt("UnlockAll", 1);
    GolfInfo::SetCurrentBallSkin(3);
    // Number 0 is a real choice and must count as in use just like 3 and 11.
    GolfInfo::SetCurrentHoleEffects(0);
    GolfInfo::SetCurrentEliminateEffects(11);
    const auto& catalogue = golf::ShopCatalogue::Content();
    std::map<std::string, int> inUse;
    for (golf::ItemKind kind : {golf::ItemKind::Ball, golf::ItemKind::HoleEffect, golf::ItemKind::EliminationEffect})
        for (const auto& entry : catalogue.Items(kind)) {
            auto& item = Item(golf::ShopCatalogue::TypeString(kind), entry.number, entry.price, entry.premium);
            Frames(1);
            EXPECT_NE(item.accessoryState, State::NotBought) << item.shopId;
            if (item.accessoryState == State::Used) ++inUse[item.typeString];
        }
    // Comparing the whole map catches both errors: a kind with two items in use gives 2, and a
    // kind with none has no entry.
    EXPECT_EQ(inUse,
              (std::map<std::string, int>{{"golf.ardo.ball", 1}, {"golf.ardo.hole", 1}, {"golf.ardo.eliminate", 1}}));
}

// Gold must exceed an avatar's price, unlike cash for a ball, where an equal balance is enough: 15
// gold does not buy at 15, but buys at 14 and leaves 1.
TEST_F(ShopTest, AnAvatarAtExactlyTheGoldBalanceIsRefusedAndOneBelowIsBought) {
    auto& control = world.CreateObject("Avatars").AddComponent<golf::AvatarControl>();
    auto& picture = eng::ui::CreateImage(*canvas, "Chosen", eng::ui::Placement::At({0, 0}, {9, 9}));
    control.newAvatar = {&picture};
    // The level travels with the avatar update, which is why the backend call below reads "Avatar
    // 7,12".
    GolfInfo::SetXLevel(12);
    auto avatar = [&](int price) -> golf::AvatarAccessory& {
        auto& object = world.CreateObject("Avatar");
        world.BeginBuild();
        auto& a = object.AddComponent<golf::AvatarAccessory>();
        // Both avatars carry number 7 and so share the key "Avatar7". The refused press must leave
        // that key unset, or the second avatar would already count as bought.
        a.accessoryNumber = a.avatarNumber = 7;
        a.price = price;
        a.avatarControl = &control;
        a.gemCostObject = &world.CreateObject("Tag", &object.transform());
        world.EndBuild();
        return a;
    };
    GolfInfo::SetGemAmount(15);
    auto& same = avatar(15);
    same.ButtonPressed();
    EXPECT_EQ(LastPopup("Popup2"), (std::vector<std::string>{"Low On Gold?", "Head to the Shop to Get More!"}));
    EXPECT_EQ(GolfInfo::GemAmount(), 15);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("Avatar7"));

    auto& cheaper = avatar(14);
    cheaper.ButtonPressed();
    EXPECT_EQ(GolfInfo::GemAmount(), 1);
    EXPECT_EQ(GolfInfo::AvatarNum(), 7);
    EXPECT_TRUE(eng::PlayerPrefs::HasKey("Avatar7"));
    // The state after buying is Owned, not Used as for a ball, although the avatar is already the
    // current one.
    EXPECT_EQ(cheaper.accessoryState, golf::AvatarAccessory::AccessoryState::Owned);
    EXPECT_FALSE(cheaper.gemCostObject->activeSelf());
    EXPECT_EQ(picture.sprite, "avatar/7");
    // The calls are not cleared between the two presses, so this exact list also shows that the
    // refused one sent nothing.
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"Avatar 7,12", "Subtract GB 14", "UserData Avatar7=1"}));
    EXPECT_EQ(LastPopup("Popup2"), (std::vector<std::string>{"New Avatar", "Bold Choice in Head Gear!"}));
}

// Starting from 150 cash, 10 gold gives 150 + 25000 = 25150 and leaves 0 gold. With 9 gold both
// balances stay as they were.
TEST_F(ShopTest, TheExchangeTakesTenGoldForTwentyFiveThousandCashAndRefusesNine) {
    auto& panel = world.CreateObject("Shop").AddComponent<golf::ShopPanel>();
    struct Case {
        int gold;
        long long cashAfter;
        int goldAfter;
        std::vector<std::string> popup;
    } cases[] = {
        {10, 25150, 0, {"Cash Added!", "You just added 25,000 Cash"}},
        {9, 150, 9, {"Low on Gold?", "Not enough Gold for Exchange!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        backend.calls.clear();
        GolfInfo::SetCoinOfString(" 150");
        GolfInfo::SetGemAmount(c.gold);
        panel.TradePressed();
        EXPECT_EQ(*GolfInfo::Cash(), c.cashAfter);
        EXPECT_EQ(GolfInfo::GemAmount(), c.goldAfter);
        EXPECT_EQ(LastPopup("Popup2"), c.popup);
        // A completed exchange makes two backend calls and a refused one makes none.
        EXPECT_EQ(backend.calls.size(), c.gold == 10 ? 2u : 0u);
    }
}

TEST_F(ShopTest, TheGolfBagShowsTheEquippedItemOfEachTab) {
    // The equipped number is the index into the sprite list of its kind, so skin 2 shows "ball/2"
    // and hole effect 1 shows "holefx/1".
    GolfInfo::SetCurrentBallSkin(2);
    GolfInfo::SetCurrentHoleEffects(1);
    bag->currentBallSprite = {"ball/0", "ball/1", "ball/2"};
    bag->currentHoleEffectSprite = {"holefx/0", "holefx/1"};
    bag->currentEquip = &eng::ui::CreateImage(*canvas, "Current", eng::ui::Placement::At({0, 0}, {9, 9}));
    bag->currentBlackEquip = &eng::ui::CreateImage(*canvas, "CurrentBlack", eng::ui::Placement::At({0, 0}, {9, 9}));
    // Starts with the sprite "x", so the question mark seen after ChangePanel must have been put
    // there by it.
    bag->newlyEquip = &eng::ui::CreateImage(*canvas, "New", eng::ui::Placement::At({0, 0}, {9, 9}), "x");
    bag->blackCurrentBackground = &world.CreateObject("Dark");
    for (int i = 0; i < 3; ++i) {
        bag->panelButtons.push_back(&world.CreateObject("Tab" + std::to_string(i)));
        bag->panelContains.push_back(&world.CreateObject("Panel" + std::to_string(i)));
    }
    bag->ChangePanel(0);
    EXPECT_EQ(bag->currentEquip->sprite, "ball/2");
    EXPECT_FALSE(bag->blackCurrentBackground->activeSelf());
    EXPECT_EQ(bag->newlyEquip->sprite, bag->questionMarkSprite);
    // The hole effect tab uses the black image and background, which the ball tab had just
    // switched off.
    bag->ChangePanel(1);
    EXPECT_EQ(bag->currentBlackEquip->sprite, "holefx/1");
    EXPECT_TRUE(bag->blackCurrentBackground->activeSelf());
    std::vector<bool> shown;
    for (auto* p : bag->panelContains) shown.push_back(p->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
}

TEST(ShopCatalogueContent, HasEveryItemTheGameNamesWithPricesForItsCurrency) {
    const auto& c = golf::ShopCatalogue::Content();
    ASSERT_GE(c.balls.size(), 21u);
    ASSERT_GE(c.holeEffects.size(), 17u);
    ASSERT_GE(c.eliminationEffects.size(), 12u);
    ASSERT_GE(c.avatars.size(), 23u);
    // The highest index, 20, is in range only because at least 21 balls were asserted above.
    for (int n : {3, 4, 17, 18, 20}) EXPECT_TRUE(c.balls[size_t(n)].effect) << n;
    EXPECT_EQ(c.balls[5].name, "Stache");  // the daily gift of day 4
    int forSale = 0;
    // Adds each flag as 0 or 1; the two checks after the loop require some avatars to be for sale
    // and some not.
    for (const auto& a : c.avatars) forSale += a.forSale;
    EXPECT_GT(forSale, 0);
    EXPECT_LT(forSale, int(c.avatars.size()));
    // Cash items cost from a few matches' prizes up; gold items stay within a few packs of gold.
    for (golf::ItemKind kind : {golf::ItemKind::Ball, golf::ItemKind::HoleEffect, golf::ItemKind::EliminationEffect})
        for (const auto& item : c.Items(kind)) {
            // Number 0 is exempt from the price bounds. It is also the ball skin the tests above
            // read from a cleared store.
            if (item.number == 0) continue;
            if (item.premium)
                EXPECT_LE(item.price, 500) << item.name;
            else
                EXPECT_GE(item.price, 100) << item.name;
        }
}

// Each text breaks one rule: numbering that starts at 1, a negative price, an absent price, and an
// absent holeEffects list. In the last, the empty balls list draws no complaint of its own.
TEST(ShopCatalogueContent, MalformedCataloguesAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"balls": [{"number": 1, "name": "A", "price": 1}], "holeEffects": [], "eliminationEffects": [], "avatars": []})",
         "numbers must run"},
        {R"({"balls": [{"number": 0, "name": "A", "price": -1}], "holeEffects": [], "eliminationEffects": [], "avatars": []})",
         "price >= 0"},
        {R"({"balls": [{"number": 0, "name": "A"}], "holeEffects": [], "eliminationEffects": [], "avatars": []})",
         "integer number and price"},
        {R"({"balls": []})", "holeEffects: expected a list"},
    };
    for (const Case& c : cases) {
        // A new string per case, so a message left by an earlier one cannot satisfy the search.
        std::string error;
        EXPECT_FALSE(golf::ShopCatalogue::FromJson(c.json, error)) << c.json;
        // Only a fragment is searched for, so the rest of the message can be reworded freely.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
