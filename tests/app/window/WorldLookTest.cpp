// The generated holes under Xvfb: the first hole of the campaign and a late Castle hole each look like their world.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "Picture.h"
#include "WindowRun.h"
#include "WindowTestBase.h"

namespace golf::testing {
namespace {

using nlohmann::json;
using WorldLookTest = WindowTestBase;

struct HoleLook {
    const char* course;
    int number;
    const char* other;  // a hole of another world
};

// The first wall colour of a course file, as red and green shares of the colour: light and shade change how bright
// a wall is drawn, not those shares.
std::pair<double, double> WallShares(const std::string& course) {
    std::ifstream in(std::string(GOLF_SOURCE_DIR) + "/content/courses/" + course + ".json");
    const json c = json::parse(in).at("walls").at(0).at("color");
    const double sum = c[0].get<double>() + c[1].get<double>() + c[2].get<double>();
    return {c[0].get<double>() / sum, c[1].get<double>() / sum};
}

// How much of the picture is drawn in that colour.
double ShareOfColour(const Picture& p, std::pair<double, double> shares) {
    int hit = 0, total = 0;
    for (int y = 0; y < p.height(); y += 4) {
        for (int x = 0; x < p.width(); x += 4, ++total) {
            const Rgb c = p.At(x, y);
            const double sum = c.r + c.g + c.b;
            if (sum < 60) continue;  // too dark to tell
            hit += std::abs(c.r / sum - shares.first) < 0.02 && std::abs(c.g / sum - shares.second) < 0.02;
        }
    }
    return double(hit) / total;
}

class WorldLook : public WorldLookTest, public ::testing::WithParamInterface<HoleLook> {};

// The player's ball waits on the tee, and the walls around it are of the hole's own world (brown river banks,
// grey castle stone), not of another's.
TEST_P(WorldLook, TheHoleIsDrawnInItsWorldsColours) {
    const HoleLook& h = GetParam();
    json steps = json::array({json{{"set", {{"key", "tutOver"}, {"int", 2}}}},
                              json{{"debug", "SetLevel"}, {"args", {{"name", h.course}, {"number", h.number}}}},
                              json{{"load", "SingleMatchMode"}}, json{{"wait", 1.0}}, json{{"frames", 30}}});
    WindowResult r = WindowRun::Run(display(), json{{"steps", steps}}, std::string("world-") + h.course);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    Picture p = Picture::Load(r.screenshot);
    ASSERT_FALSE(p.empty()) << r.screenshot;
    EXPECT_GT(p.DistinctColours(), 300);
    int x = 0, y = 0;
    ASSERT_TRUE(BallOnPicture(r, p, x, y)) << r.out.dump();
    auto lightGrey = [](Rgb c) { return c.r > 150 && std::abs(c.r - c.g) < 25 && std::abs(c.g - c.b) < 25; };
    EXPECT_GT(p.ShareNear(x, y, 4, lightGrey), 0.8) << "no ball at " << x << "," << y;
    const double own = ShareOfColour(p, WallShares(h.course));
    const double other = ShareOfColour(p, WallShares(h.other));
    EXPECT_GT(own, 0.03) << h.course << ": its walls are not to be seen";
    EXPECT_GT(own, 4 * other) << h.course << " looks like " << h.other;
}

INSTANTIATE_TEST_SUITE_P(Holes, WorldLook,
                         ::testing::Values(HoleLook{"River1_1", 1, "Castle3_8"},
                                           HoleLook{"Castle3_8", 112, "River1_1"}),
                         [](const auto& info) { return std::string(info.param.course); });

}  // namespace
}  // namespace golf::testing
