// The counter bar: the signed change beside each counter and the balance exactly as stored.
#include "EconomyFixture.h"
#include "engine/ui/Text.h"
#include "game/economy/TextContainScript.h"
#include "game/profile/GolfInfo.h"

namespace {

using golf::GolfInfo;

// Builds a counter bar with two balance texts and two change texts. The bar takes balances from
// the stored profile and only the change from its caller.
class CounterBarTest : public economy_test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        auto& object = world.CreateObject("Bar");
        world.BeginBuild();
        bar = &object.AddComponent<golf::TextContainScript>();
        auto text = [&](const char* name) {
            return &eng::ui::CreateText(*canvas, name, eng::ui::Placement::At({0, 0}, {9, 9}), "");
        };
        bar->coinText = text("Coins");
        bar->coinDeltaText = text("CoinDelta");
        bar->goldText = text("Gold");
        bar->goldDeltaText = text("GoldDelta");
        // Stored before the build ends, so the bar already finds 7 when it is first enabled.
        GolfInfo::SetGemAmount(7);
        world.EndBuild();
    }
    golf::TextContainScript* bar = nullptr;
};

TEST_F(CounterBarTest, ShowsTheStoredTextsWhenEnabledAndEachChangeAfterTheBalanceIsStored) {
    EXPECT_EQ(bar->coinText->text, " 150") << "the stored text, its leading blank kept";
    EXPECT_EQ(bar->goldText->text, "7");
    GolfInfo::SetCash(1500);
    struct Case {
        long long amount;
        std::string kind, delta, coins, gold;
    } cases[] = {
        {-500, "coin", "-500", "1000", "7"},
        {1000, "coin", "1000", "2000", "7"},
        {-3, "gem", "-3", "2000", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // The balance must be stored before Update, which receives only the change: 1500 - 500 is
        // stored as 1000, and the bar then shows "1000" beside "-500". A gain carries no plus
        // sign. The counter of the other kind must keep its text.
        if (c.kind == "coin") GolfInfo::SetCash(*GolfInfo::Cash() + c.amount);
        if (c.kind == "gem") GolfInfo::SetGemAmount(GolfInfo::GemAmount() + int(c.amount));
        golf::TextContainScript::Update(c.amount, c.kind);
        EXPECT_EQ((c.kind == "coin" ? bar->coinDeltaText : bar->goldDeltaText)->text, c.delta);
        EXPECT_EQ(bar->coinText->text, c.coins);
        EXPECT_EQ(bar->goldText->text, c.gold);
    }
    // The gold change still reads "-3" from the last case, so an unknown kind neither overwrites
    // nor clears it.
    golf::TextContainScript::Update(5, "crown");
    EXPECT_EQ(bar->goldDeltaText->text, "-3") << "another kind changes nothing";
}

}  // namespace
