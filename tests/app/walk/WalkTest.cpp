// The whole app as a new player first walks it, by the golf executable without a window.
#include "NewPlayerWalk.h"

#include <fstream>

namespace golf::testing {
namespace {

TEST(NewPlayerWalkHeadless, FromTheFirstStartThroughPlayShopAndSettingsAgainstARealServer) {
    NewPlayerWalk walk;
    const std::filesystem::path out = walk.dir() / "out.json";
    auto [status, output] = golf::backend::test::run_command(
        {std::string(GOLF_BIN_DIR) + "/golf", "--headless", "--run", NewPlayerWalk::ScriptPath().string(), "--store",
         walk.Store().string(), "--seed", "1", "--out", out.string(), "--backend", walk.Url()},
        walk.dir());
    EXPECT_EQ(status, 0) << output;
    std::ifstream in(out);
    const nlohmann::json walked = nlohmann::json::parse(in, nullptr, false);
    walk.Check(walked);

    // The next start signs in again and reconciles the balances: the ball's price stays spent.
    const std::filesystem::path again = walk.dir() / "again.json", againOut = walk.dir() / "again.out.json";
    std::ofstream(again) << R"({"steps": [{"load": "1_Loading"}, {"backend_settle": 15}, {"frames": 5},
                                {"backend_settle": 15}]})";
    auto [againStatus, againOutput] = golf::backend::test::run_command(
        {std::string(GOLF_BIN_DIR) + "/golf", "--headless", "--run", again.string(), "--store", walk.Store().string(),
         "--out", againOut.string(), "--backend", walk.Url()},
        walk.dir());
    EXPECT_EQ(againStatus, 0) << againOutput;
    std::ifstream againIn(againOut);
    const nlohmann::json next = nlohmann::json::parse(againIn, nullptr, false);
    ASSERT_TRUE(next.is_object());
    EXPECT_EQ(next["economy"]["cash"], walked["economy"]["cash"]);
    EXPECT_EQ(std::to_string(walk.ServiceBalance("ST")), next["economy"]["cash"].get<std::string>());
}

}  // namespace
}  // namespace golf::testing
