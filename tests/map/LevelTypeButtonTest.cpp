/*
 * Checks what a press on a match offer does to the player's coins and to the screen: the fee
 * leaves the stored balance, the charge goes to the backend, the change is announced through a
 * callback, and the navigation graph and scene loader take over. The fixture builds a canvas, a
 * graph, a popup and match scenes that only record their name, and Offer() then adds one button to
 * that world. Tests press the button and step frames, because the scene change and the move to the
 * shop come in later frames than the press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapBackend.h"
#include "MapTestWorld.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/kit/KitBuilder.h"
#include "engine/ui/kit/NavigationGraph.h"
#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Popups.h"
#include "game/map/LevelTypeButton.h"
#include "game/map/MatchOffers.h"
#include "game/play/course/CourseRegistry.h"
#include "game/profile/GolfInfo.h"

namespace golf {
namespace {

using Mode = MatchInfo::ModeType;

class LevelTypeButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This string is static, so a scene recorded by an earlier test would still be here and
        // break the checks that nothing was loaded.
        loaded.clear();
        // Each builder copies the pointer to a string literal, which stays valid after SetUp
        // returns.
        for (const char* scene : {"RaceMode", "ClosestMode"})
            eng::World::RegisterScene(scene, [scene](eng::World&) { loaded = scene; });
        canvas = &eng::ui::CreateCanvas(t.world, "MenuCanvas");
        graph = &eng::ui::CreateNavigation(*canvas, "MenuGraph",
                                           {"MenuNode", "ShopNode", "LoadMultiplayer", "LoadingPanel"}, "MenuNode");
        eng::ui::CreatePopup(*canvas, eng::ui::PopupDesc("Popup2").Labels({"", ""}).Images(1).Button("OK"));
        t.Frames(1);
    }
    // The cash is stored before the button is created, because the button takes its own copy of
    // the balance in _coinLong. The frame stepped at the end lets the new button settle before a
    // test presses it.
    LevelTypeButton& Offer(int64_t cash, int64_t cost, Mode mode = Mode::Race, int id = 2) {
        GolfInfo::SetCash(cash);
        LevelTypeButton& b = t.world.CreateObject("Offer").AddComponentWith<LevelTypeButton>([&](LevelTypeButton& o) {
            o.matchTypeId = id;
            o.matchCost = cost;
            o.gameMode = mode;
            o.sceneLoader = mode == Mode::Race ? "RaceMode" : "ClosestMode";
            o.graphController = graph;
            o.showChange = [this](int64_t amount, const std::string& kind) { changes.push_back({amount, kind}); };
        });
        t.Frames(1);
        return b;
    }
    static bool Popup2Visible() {
        for (eng::ui::Popup* p : eng::ui::Popups::Visible())
            if (p->name() == "Popup2") return true;
        return false;
    }

    test::MapTestWorld t;
    // Must stay declared after t: the MapTestWorld constructor sets BackendManager::instance to
    // null, and MapBackend then installs itself there. In the other order the button would find no
    // backend and charges would stay empty.
    test::MapBackend backend{true};
    eng::GameObject* canvas = nullptr;
    eng::ui::NavigationGraph* graph = nullptr;
    std::vector<std::pair<int64_t, std::string>> changes;
    static inline std::string loaded;  // outlives the test: the scene registry keeps the builders
};

TEST_F(LevelTypeButtonTest, APressChargesTheFeeOnceAndStartsTheMatch) {
    LevelTypeButton& offer = Offer(1000, 400);
    offer.ButtonPressed();
    // No frame has passed since the first press, so the offer still exists and must refuse this
    // one itself. A second charge would leave 200 coins instead of 600.
    offer.ButtonPressed();
    EXPECT_EQ(graph->currentNode(), "LoadingPanel");
    t.Frames(2);  // the match scene replaces the menu, graph and offer alike
    EXPECT_EQ(GolfInfo::Cash(), 600);
    EXPECT_EQ(backend.charges, (std::vector<std::pair<std::string, long long>>{{"ST", 400}}));
    // The backend is sent the fee as a positive 400, while the callback gets the signed change to
    // the balance, -400.
    EXPECT_EQ(changes, (std::vector<std::pair<int64_t, std::string>>{{-400, "coin"}}));
    EXPECT_EQ(MatchInfo::SetModeType, Mode::Race);
    EXPECT_EQ(MatchInfo::LastMatchId, 2);
    EXPECT_EQ(loaded, "RaceMode");
}

// One mode with the values expected in the two scroll keys after the press; -1 marks the key that
// must stay untouched.
struct ScrollCase {
    Mode mode;
    int race;
    int closest;
};

class OfferMode : public LevelTypeButtonTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(OfferMode, RemembersTheTierInItsModesScrollKey) {
    // Both keys start from -1, which is no tier, so a write to the wrong mode's key shows up.
    GolfInfo::SetRaceScrollInt(-1);
    GolfInfo::SetClosestScrollInt(-1);
    // The balance equals the fee, the lowest amount that still buys a match: 500 - 500 leaves 0.
    Offer(500, 500, GetParam().mode, 3).ButtonPressed();
    t.Frames(2);
    EXPECT_EQ(GolfInfo::Cash(), 0);
    EXPECT_EQ(GolfInfo::RaceScrollInt(), GetParam().race);
    EXPECT_EQ(GolfInfo::ClosestScrollInt(), GetParam().closest);
    EXPECT_EQ(MatchInfo::SetModeType, GetParam().mode);
    EXPECT_EQ(loaded, GetParam().mode == Mode::Race ? "RaceMode" : "ClosestMode");
}

INSTANTIATE_TEST_SUITE_P(Modes, OfferMode,
                         ::testing::Values(ScrollCase{Mode::Race, 3, -1}, ScrollCase{Mode::Closest, -1, 3}));

TEST_F(LevelTypeButtonTest, ShortOfCoinsItSaysSoAndOpensTheShopThreeSecondsLaterChargingNothing) {
    // One coin short, the closest balance that must be refused.
    LevelTypeButton& offer = Offer(399, 400);
    offer.ButtonPressed();
    t.Frames(1);
    ASSERT_TRUE(Popup2Visible());
    EXPECT_EQ(eng::ui::Popups::Get("Popup2")->LabelTexts()[0], "Low On Coins");
    EXPECT_EQ(eng::ui::Popups::Get("Popup2")->LabelTexts()[1], "Loading the Store Now!");
    t.Frames(170, 1.0f / 60);  // 2.85 s
    EXPECT_EQ(graph->currentNode(), "MenuNode");
    // With the single frame before the popup check, 171 frames have passed. Twelve more make 183,
    // or 3.05 s, just beyond the three-second wait.
    t.Frames(12, 1.0f / 60);
    EXPECT_EQ(graph->currentNode(), "ShopNode");
    EXPECT_FALSE(Popup2Visible());
    EXPECT_EQ(GolfInfo::CoinOfString(), "399");
    EXPECT_TRUE(backend.charges.empty());
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(offer.startedLoading);
    EXPECT_TRUE(loaded.empty());
}

// The balance is read again at the press: cash won while the menu was open is neither lost nor spent twice.
TEST_F(LevelTypeButtonTest, ChargesTheBalanceAsStoredAtThePress) {
    LevelTypeButton& offer = Offer(300, 400);
    EXPECT_EQ(offer._coinLong, 300);
    // The button's copy, 300, would not cover the fee of 400, but the stored 1000 does. After the
    // press both the store and the copy hold 1000 - 400 = 600.
    GolfInfo::SetCash(1000);
    offer.ButtonPressed();
    EXPECT_EQ(GolfInfo::Cash(), 600);
    EXPECT_EQ(offer._coinLong, 600);
}

TEST_F(LevelTypeButtonTest, AnUnreadableBalanceChargesNothing) {
    LevelTypeButton& offer = Offer(0, 400);
    // The balance is kept as text. Text that is not a number must stay as it is, neither taken for
    // zero nor overwritten by the result of a subtraction.
    GolfInfo::SetCoinOfString("lots");
    offer.ButtonPressed();
    EXPECT_EQ(GolfInfo::CoinOfString(), "lots");
    EXPECT_TRUE(backend.charges.empty());
    EXPECT_FALSE(offer.startedLoading);
}

TEST_F(LevelTypeButtonTest, OffersComeFromTheMatchTiersWithTheirEntryFees) {
    std::string error;
    const std::optional<MultiplayerControl> tiers = MatchOffers::LoadTiers(FindContentDir(), error);
    ASSERT_TRUE(tiers) << error;
    // The click at the end of the test uses tier 1, so a single tier would not be enough.
    ASSERT_GE(tiers->gameMatch.size(), 2u);
    const std::vector<LevelTypeButton*> offers =
        MatchOffers::Build(*canvas, *tiers, graph, [this](int64_t amount, const std::string& kind) {
            changes.push_back({amount, kind});
        });
    ASSERT_EQ(offers.size(), 2 * tiers->gameMatch.size());
    for (size_t i = 0; i < offers.size(); ++i) {
        // Build returns the race offers of all tiers first and then the closest offers in the same
        // order. With four tiers, index 5 is tier 5 % 4 = 1 and, as 5 is not below 4, a closest
        // offer.
        const size_t tier = i % tiers->gameMatch.size();
        const bool race = i < tiers->gameMatch.size();
        EXPECT_EQ(offers[i]->gameObject().name(), (race ? "RaceOffer" : "ClosestOffer") + std::to_string(tier));
        EXPECT_EQ(offers[i]->matchTypeId, int(tier));
        EXPECT_EQ(offers[i]->matchCost, tiers->gameMatch[tier].entryFee);
        EXPECT_EQ(offers[i]->gameMode, race ? Mode::Race : Mode::Closest);
        EXPECT_EQ(offers[i]->sceneLoader, race ? "RaceMode" : "ClosestMode");
    }
    // Pressing the button itself charges the tier's fee.
    GolfInfo::SetCash(tiers->gameMatch[1].entryFee + 5);
    t.Frames(1);
    t.Click(*t.world.Find("ClosestOffer1"));
    EXPECT_EQ(GolfInfo::Cash(), 5);
    EXPECT_EQ(changes, (std::vector<std::pair<int64_t, std::string>>{{-tiers->gameMatch[1].entryFee, "coin"}}));
    EXPECT_EQ(MatchInfo::LastMatchId, 1);
    EXPECT_EQ(MatchInfo::SetModeType, Mode::Closest);
}

}  // namespace
}  // namespace golf
