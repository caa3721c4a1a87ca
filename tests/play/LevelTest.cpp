/*
 * Checks what a Level does on the first step of its world: it sets the sky and, depending on the
 * mode in MatchInfo, reports a race time limit or hands its par to the GameController. A last test
 * follows Level::Instance through creation and destruction. The mode is static, so it is set
 * before each world is created and reset afterwards.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/match/MatchInfo.h"
#include "game/play/ball/PlayReports.h"
#include "game/play/level/GameController.h"
#include "game/play/level/Level.h"

namespace {

using golf::Level;
using golf::MatchInfo;

struct ModeCase {
    MatchInfo::ModeType mode;
    int par;
    // nullopt means that no limit is reported at all.
    std::optional<float> raceLimit;
};

class LevelStart : public ::testing::TestWithParam<ModeCase> {
protected:
    void TearDown() override { MatchInfo::Reset(); }
};

TEST_P(LevelStart, SetsTheSkyAndTheModesParOrTimeLimit) {
    const ModeCase& c = GetParam();
    eng::Log::SetEcho(false);
    MatchInfo::SetModeType = c.mode;
    // Declared before the world, so the reference held by the callback outlives the world that
    // stores it.
    std::optional<float> limit;
    eng::World world;
    golf::PlayReports::Of(world).raceTimeLimit = [&](float seconds) { limit = seconds; };
    auto& o = world.CreateObject("Hole");
    o.AddComponentWith<Level>([&](Level& l) {
        l.par = c.par;
        l.skyMaterial.material = "Castle";
    });
    world.Step(0.02f);
    EXPECT_EQ(limit, c.raceLimit);
    ASSERT_NE(world.Service<eng::Sky>(), nullptr);
    EXPECT_EQ(world.Service<eng::Sky>()->material, "Castle");
}

// The limit grows with the par at 15 seconds a stroke: par 4 gives 60 and par 2 gives 30.
INSTANTIATE_TEST_SUITE_P(Modes, LevelStart,
                         ::testing::Values(ModeCase{MatchInfo::ModeType::Race, 4, 60.0f},
                                           ModeCase{MatchInfo::ModeType::Race, 2, 30.0f},
                                           ModeCase{MatchInfo::ModeType::Closest, 4, std::nullopt},
                                           ModeCase{MatchInfo::ModeType::SinglePlayer, 4, std::nullopt}));

TEST(Level, SinglePlayerHandsTheParToTheLevelController) {
    eng::Log::SetEcho(false);
    // The first entry names std::pair because the list's element type is deduced from it; the
    // plain braces then convert to that type.
    for (auto [mode, expected] : {std::pair{MatchInfo::ModeType::SinglePlayer, 5},
                                  {MatchInfo::ModeType::Race, 0},
                                  {MatchInfo::ModeType::Closest, 0}}) {
        MatchInfo::SetModeType = mode;
        eng::World world;
        auto& controller = world.CreateObject(golf::GameController::ObjectName).AddComponent<golf::GameController>();
        world.CreateObject("Hole").AddComponent<Level>().par = 5;
        world.Step(0.02f);
        // In the other modes the controller exists as well, but its par stays 0.
        EXPECT_EQ(controller.levelPar, expected) << int(mode);
    }
    MatchInfo::Reset();
}

TEST(Level, TheLatestCreatedIsTheInstanceUntilItGoes) {
    eng::Log::SetEcho(false);
    eng::World world;
    auto& a = world.CreateObject("A");
    Level& first = a.AddComponent<Level>();
    auto& b = world.CreateObject("B");
    Level& second = b.AddComponent<Level>();
    EXPECT_EQ(Level::Instance, &second);
    world.DestroyImmediate(&b);
    // Destroying the latest level does not bring back the earlier one: Instance becomes null
    // although the level on A still exists.
    EXPECT_EQ(Level::Instance, nullptr);
    (void)first;
}

}  // namespace
