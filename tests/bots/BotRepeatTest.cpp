// Five bots on one match hole, knocking into each other: the same seed gives the same hole, ball for ball.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bots/GolfBotData.h"
#include "game/match/MatchCatalog.h"
#include "tests/bots/BotScene.h"

namespace {

using bot_test::BotScene;
using Mode = golf::MatchInfo::ModeType;

// Where the five balls are after `seconds` of play, bands mixed.
std::vector<float> Play(Mode mode, const std::string& hole, uint64_t seed, float seconds) {
    BotScene s(mode, true, seed);
    EXPECT_TRUE(s.LoadMatchHole(hole)) << hole;
    const auto catalog = golf::LoadMatchCatalog(golf::FindContentDir(), nullptr);
    std::vector<golf::GolfBot*> bots;
    for (int seat = 1; seat <= 5; ++seat)
        bots.push_back(&s.Bot(catalog->startLocation[size_t(seat)], golf::GolfBotData::Table()[size_t(seat % 4)],
                              "Bot" + std::to_string(seat), seat));
    s.controller->gameEnabled = true;
    s.Run(seconds);
    std::vector<float> out;
    for (golf::GolfBot* b : bots) {
        const eng::Vector3 p = b->transform().position();
        out.insert(out.end(), {p.x, p.y, p.z});
    }
    return out;
}

TEST(BotRepeat, FiveBotsOnOneHoleRepeatUnderTheSameSeed) {
    const struct {
        Mode mode;
        const char* hole;
        float seconds;
    } cases[] = {{Mode::Race, "Race_03", 20}, {Mode::Closest, "Closest_05", 10}};
    for (const auto& c : cases) {
        const std::vector<float> first = Play(c.mode, c.hole, 11, c.seconds);
        EXPECT_EQ(Play(c.mode, c.hole, 11, c.seconds), first) << c.hole;
        EXPECT_NE(Play(c.mode, c.hole, 12, c.seconds), first) << c.hole << ": another seed plays another hole";
    }
}

}  // namespace
