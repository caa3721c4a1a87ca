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
    walk.Check(nlohmann::json::parse(in, nullptr, false));
}

}  // namespace
}  // namespace golf::testing
