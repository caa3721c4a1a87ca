/*
 * Exercises the log and the random generator through their static interfaces. Lines, listeners and
 * the random sequence belong to no object a test could create afresh, so each test first clears
 * the log or sets a seed.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

TEST(Log, KeepsLinesWithLevelsAndTellsListeners) {
    eng::Log::SetEcho(false);
    eng::Log::Clear();
    int heard = 0;
    // Adds 1 for an Error and 0 otherwise. The lambda refers to a local, so it must be removed
    // before the test returns.
    int id = eng::Log::AddListener([&](const eng::LogLine& line) { heard += line.level == eng::LogLevel::Error; });
    eng::Log::Info("hello");
    eng::Log::Error("broken thing");
    eng::Log::RemoveListener(id);
    eng::Log::Error("after removal");
    ASSERT_EQ(eng::Log::Lines().size(), 3u);
    EXPECT_EQ(eng::Log::Lines()[1].level, eng::LogLevel::Error);
    EXPECT_TRUE(eng::Log::Contains("broken"));
    EXPECT_FALSE(eng::Log::Contains("missing"));
    EXPECT_EQ(heard, 1);
}

TEST(Random, RangesFollowTheEngineRules) {
    eng::Random::InitState(7);
    bool sawMin = false, sawMaxMinusOne = false;
    // With three possible values, 2000 draws make missing either end practically impossible.
    for (int i = 0; i < 2000; ++i) {
        int v = eng::Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);  // the maximum is excluded
        sawMin |= v == 0;
        sawMaxMinusOne |= v == 2;
        float f = eng::Random::Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    EXPECT_EQ(eng::Random::Range(5, 5), 5);
}

TEST(Random, SameSeedSameSequence) {
    eng::Random::InitState(42);
    float a = eng::Random::Value();
    int b = eng::Random::Range(0, 1000000);
    eng::Random::InitState(42);
    EXPECT_EQ(a, eng::Random::Value());
    EXPECT_EQ(b, eng::Random::Range(0, 1000000));
}

}  // namespace
