/*
 * Starts a level that carries both tutorial components, then checks which popups were shown and
 * which PlayerPrefs flags were stored. StartLevel builds the scene, runs one frame and destroys
 * the scene again, while the list of shown popups stays readable until the next start clears it.
 * Flags stored by one start are still there for the next one in the same test, which is how a
 * repeated start can be checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/kit/KitBuilder.h"
#include "game/play/tutorial/FirstHoleTut.h"
#include "game/play/tutorial/HoleInOneTut.h"

using golf::MatchInfo;

namespace {

class TutorialTest : public ::testing::Test {
protected:
    // One start of a level that carries both notices.
    void StartLevel(MatchInfo::ModeType mode, bool withPopups = true) {
        MatchInfo::SetModeType = mode;
        // The shown list is static, so without this a second start would still report the popups
        // of the first.
        eng::ui::Popups::ClearShown();
        t.world.BeginBuild();
        eng::GameObject& canvas = eng::ui::CreateCanvas(t.world, "Canvas");
        if (withPopups) {
            eng::ui::CreatePopup(canvas, eng::ui::PopupDesc("BeginningTut").Labels({"How to Play"}));
            eng::ui::CreatePopup(canvas, eng::ui::PopupDesc("Popup1").Labels({"", ""}));
        }
        eng::GameObject& level = t.world.CreateObject("Level");
        level.AddComponent<golf::FirstHoleTut>();
        level.AddComponent<golf::HoleInOneTut>();
        t.world.EndBuild();
        t.Frames(1);
        // Both roots are removed so that the next start does not meet popups or components left
        // over from this one.
        for (eng::GameObject* o : {&canvas, &level}) t.world.DestroyImmediate(o);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& p : eng::ui::Popups::Shown()) out.push_back(p.name);
        return out;
    }

    golf::test::PlayTestWorld t;
};

TEST_F(TutorialTest, TheFirstSinglePlayerStartShowsBothOnceAndStoresTheFlagsFirst) {
    StartLevel(MatchInfo::ModeType::SinglePlayer);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"BeginningTut", "Popup1"}));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("tutOver"), 2);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("tutOver1"), 1);
    // Index 1 is Popup1. Its labels must hold the notice's title and text instead of what
    // StartLevel built them with.
    EXPECT_EQ(
        eng::ui::Popups::Shown()[1].labels,
        (std::vector<std::string>{"Hole In One!", "This is a Hole 'n One Level and Must Be Completed in One Shot."}));

    StartLevel(MatchInfo::ModeType::SinglePlayer);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(TutorialTest, AMatchShowsNothingAndStoresNothing) {
    for (auto mode : {MatchInfo::ModeType::Race, MatchInfo::ModeType::Closest}) {
        StartLevel(mode);
        EXPECT_TRUE(Shown().empty());
    }
    // HasKey is asked, not GetInt, because a flag stored as 0 would also suppress the notice
    // later.
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("tutOver"));
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("tutOver1"));
}

TEST_F(TutorialTest, OnlyThePresenceOfAFlagCounts) {
    eng::PlayerPrefs::SetInt("tutOver1", 0);
    StartLevel(MatchInfo::ModeType::SinglePlayer);
    EXPECT_EQ(Shown(), std::vector<std::string>{"BeginningTut"});
}

TEST_F(TutorialTest, AMissingPopupSkipsTheNoticeAndOffersItAgain) {
    // With no popup in the scene neither flag may be stored, or the second start would show
    // nothing.
    StartLevel(MatchInfo::ModeType::SinglePlayer, false);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("tutOver"));
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("tutOver1"));
    StartLevel(MatchInfo::ModeType::SinglePlayer);
    EXPECT_EQ(Shown().size(), 2u);
}

}  // namespace
