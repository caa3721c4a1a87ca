// How each skill band fares on the shipped match holes, from seeded headless runs of one bot at a time (five bots
// of one band on one lane mostly measure how they knock into each other): on every race hole the share that holes
// out within the limit and the mean strokes of those that do, on every closest hole the mean distance from the cup
// after the one shot. The table is printed for the record; the test holds the sharp band clearly ahead of the
// beginners on both, and in closest every band ahead of the one below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/bots/GolfBotData.h"
#include "game/match/MatchCatalog.h"
#include "game/play/level/Level.h"
#include "tests/bots/BotScene.h"

namespace {

using bot_test::BotScene;
using bot_test::ShotWatch;
using golf::GolfBot;
using Mode = golf::MatchInfo::ModeType;

constexpr int kRaceRuns = 3;     // seeded runs per race hole and band
constexpr int kClosestRuns = 6;  // one shot each, so cheap: more of them
constexpr size_t kSlot = 2;

struct Tally {
    int runs = 0, finished = 0, strokes = 0;
    float distance = 0;
};

const golf::MatchCatalog& Catalog() {
    static const golf::MatchCatalog catalog = *golf::LoadMatchCatalog(golf::FindContentDir(), nullptr);
    return catalog;
}

void PlayRace(const std::string& hole, const golf::GolfBotData& skill, uint64_t seed, Tally& t) {
    BotScene s(Mode::Race, true, seed);
    ASSERT_TRUE(s.LoadMatchHole(hole)) << hole;
    GolfBot& bot = s.Bot(Catalog().startLocation[kSlot], skill);
    ShotWatch w(bot);
    s.controller->gameEnabled = true;
    const float limit = float(s.course->GetComponent<golf::Level>()->par) * golf::Level::kRaceSecondsPerPar;
    s.RunUntil(limit, [&] {
        w.Frame();
        return !s.controller->scores.empty();
    });
    ++t.runs;
    if (!bot.isInHole) return;
    ++t.finished;
    t.strokes += int(w.shots.size());
}

void PlayClosest(const std::string& hole, const golf::GolfBotData& skill, uint64_t seed, Tally& t) {
    BotScene s(Mode::Closest, true, seed);
    ASSERT_TRUE(s.LoadMatchHole(hole)) << hole;
    GolfBot& bot = s.Bot(Catalog().startLocation[kSlot], skill);
    s.controller->gameEnabled = true;
    s.RunUntil(30, [&] { return !s.controller->scores.empty(); });
    if (s.controller->scores.empty()) bot.CheckInHole();
    ASSERT_EQ(s.controller->scores.size(), 1u);
    ++t.runs;
    t.distance += std::max(0.0f, std::strtof(s.controller->scores[0].score.c_str(), nullptr));  // -1: in the cup
}

TEST(BotBands, TheSharpBandBeatsTheBeginnersOnBothModes) {
    const auto& table = golf::GolfBotData::Table();
    std::vector<Tally> race(table.size()), closest(table.size());
    for (size_t band = 0; band < table.size(); ++band) {
        std::printf("band %zu (aim %.1f, power %.2f)\n", band, table[band].aimAccuracy, table[band].powerAccuracy);
        for (size_t h = 0; h < Catalog().raceLevels.size(); ++h) {
            Tally hole;
            for (int run = 0; run < kRaceRuns; ++run)
                PlayRace(Catalog().raceLevels[h], table[band], 100 * run + h, hole);
            std::printf("  %s: %d/%d finish, %.2f strokes\n", Catalog().raceLevels[h].c_str(), hole.finished, hole.runs,
                        hole.finished ? float(hole.strokes) / float(hole.finished) : 0.0f);
            race[band].runs += hole.runs;
            race[band].finished += hole.finished;
            race[band].strokes += hole.strokes;
        }
        for (size_t h = 0; h < Catalog().closestLevels.size(); ++h) {
            Tally hole;
            for (int run = 0; run < kClosestRuns; ++run)
                PlayClosest(Catalog().closestLevels[h], table[band], 100 * run + h, hole);
            std::printf("  %s: %.2f from the cup\n", Catalog().closestLevels[h].c_str(),
                        hole.distance / float(hole.runs));
            closest[band].runs += hole.runs;
            closest[band].distance += hole.distance;
        }
    }
    auto share = [](const Tally& t) { return float(t.finished) / float(t.runs); };
    auto strokes = [](const Tally& t) { return t.finished ? float(t.strokes) / float(t.finished) : 0.0f; };
    auto distance = [](const Tally& t) { return t.distance / float(t.runs); };
    for (size_t band = 0; band < table.size(); ++band)
        std::printf("band %zu: race %.0f %% finish, %.2f strokes; closest %.2f from the cup\n", band,
                    100 * share(race[band]), strokes(race[band]), distance(closest[band]));
    // The strokes of those that finish are printed, not held: a beginner who finishes at all is a lucky one.
    EXPECT_GT(share(race.back()), share(race.front()) + 0.15f) << "sharp players finish more often";
    // In closest-to-the-pin the one shot is all there is, so every band ends clearly nearer than the one below.
    EXPECT_LT(distance(closest.back()), distance(closest.front()) * 0.4f) << "sharp players end nearer the pin";
    for (size_t band = 1; band < table.size(); ++band)
        EXPECT_LT(distance(closest[band]), distance(closest[band - 1]) * 0.85f) << "band " << band;
}

}  // namespace
