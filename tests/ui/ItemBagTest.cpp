/*
 * Follows a click through the item bag: a card or category button plays the click sound and passes
 * its numbers to ItemBag, which remembers one chosen item per category, shows one panel at a time
 * and raises onItemChosen. The fixture builds the bag on the canvas, and its listener collects
 * each choice in chosen, in order. The tests add the buttons they need and run a frame before
 * clicking them.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "UiTestWorld.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/ui/Button.h"
#include "game/ui/AudioSource.h"
#include "game/ui/InitCards.h"
#include "game/ui/InitObjects.h"
#include "game/ui/ItemBag.h"
#include "game/ui/UI.h"

namespace {

using eng::ui::Placement;

class ItemBagTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sound's name has to be the same here, in ui->click and in the calls to PlayedCount.
        eng::audio::SoundPlayer::Register("UI", {"Click"});
        ui = &t.canvas->AddComponent<golf::UI>();
        ui->click = "Click";
        ui->audioEffects = &t.world.CreateObject("Effects").AddComponent<golf::AudioSource>();
        bag = &t.canvas->AddComponent<golf::ItemBag>();
        // Three panels make 0, 1 and 2 the valid categories; the refusal test tries 3 and -1, the
        // nearest numbers outside.
        for (int i = 0; i < 3; ++i) bag->categoryPanels.push_back(&eng::ui::CreateElement(*t.canvas, "Category"));
        bag->onItemChosen.AddListener([this](int category, int item) { chosen.emplace_back(category, item); });
    }
    // The caller picks x so that cards don't overlap: 150 wide at -300 and 300, they leave each
    // other's clicks alone.
    eng::ui::Button& Card(int category, int id, float x) {
        auto& button = eng::ui::CreateButton(*t.canvas, "Card", Placement::At({x, -300}, {150, 150}), "card");
        button.gameObject().AddComponentWith<golf::InitCards>([&](golf::InitCards& c) {
            c.idCard = id;
            c.CategoryCard = category;
            c.BtnCard = &button;
            c.bag = bag;
        });
        return button;
    }
    eng::ui::Button& CategoryButton(int category, float x) {
        auto& button = eng::ui::CreateButton(*t.canvas, "Cat", Placement::At({x, 300}, {150, 100}), "cat");
        button.gameObject().AddComponentWith<golf::InitObjects>([&](golf::InitObjects& o) {
            o.CatObj = category;
            o.BtnCat = &button;
            o.bag = bag;
        });
        return button;
    }

    golf::test::UiTestWorld t;
    golf::UI* ui = nullptr;
    golf::ItemBag* bag = nullptr;
    std::vector<std::pair<int, int>> chosen;
};

TEST_F(ItemBagTest, ACardClicksAndChoosesItsItemInItsCategory) {
    auto& first = Card(1, 4, -300);
    auto& second = Card(2, 0, 300);
    t.Frames(1);
    t.Click(first.gameObject());
    EXPECT_EQ(t.PlayedCount("Click"), 1);
    t.Click(second.gameObject());
    EXPECT_EQ(chosen, (std::vector<std::pair<int, int>>{{1, 4}, {2, 0}}));
    EXPECT_EQ(bag->chosenItem(1), 4);
    // Item 0 is a real choice and must stay distinct from the nullopt of category 0, where nothing
    // was chosen.
    EXPECT_EQ(bag->chosenItem(2), 0);
    EXPECT_EQ(bag->chosenItem(0), std::nullopt);
}

TEST_F(ItemBagTest, ACategoryButtonShowsItsCategoryAlone) {
    auto& button = CategoryButton(2, 0);
    t.Frames(1);
    t.Click(button.gameObject());
    EXPECT_EQ(bag->shownCategory(), 2);
    EXPECT_FALSE(bag->categoryPanels[0]->activeSelf());
    EXPECT_FALSE(bag->categoryPanels[1]->activeSelf());
    EXPECT_TRUE(bag->categoryPanels[2]->activeSelf());
    EXPECT_EQ(t.PlayedCount("Click"), 1);
}

TEST_F(ItemBagTest, AnUnknownCategoryIsRefusedAndChangesNothing) {
    // A valid category is shown first, so the refused calls have a state they could spoil.
    bag->ShowCategory(1);
    bag->ShowCategory(3);
    bag->ChooseItem(-1, 2);
    EXPECT_EQ(bag->shownCategory(), 1);
    EXPECT_TRUE(bag->categoryPanels[1]->activeSelf());
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(eng::Log::Contains("no category 3"));
    EXPECT_TRUE(eng::Log::Contains("no category -1"));
}

}  // namespace
