// Per-frame cost of the engine with 1,000 components against an empty loop doing the same per-object work.
// Both are timed alternately in one run and reported as a ratio, so machine noise mostly cancels.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using Clock = std::chrono::steady_clock;

// A little work in Update, the same as the baseline loop does per element.
struct Spinner : eng::Component {
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

void BM_FrameOverhead(benchmark::State& state) {
    eng::Log::SetEcho(false);
    const int count = int(state.range(0));
    eng::World world;
    std::vector<Spinner*> spinners;
    for (int i = 0; i < count; ++i)
        spinners.push_back(&world.CreateObject("o" + std::to_string(i)).AddComponent<Spinner>());
    world.Step(1.0f / 60);
    std::vector<float> angles(size_t(count), 0.0f);

    double worldSeconds = 0, loopSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        world.Step(1.0f / 60);
        auto t1 = Clock::now();
        for (auto& a : angles) a += 0.5f;
        benchmark::DoNotOptimize(angles.data());
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        worldSeconds += std::chrono::duration<double>(t1 - t0).count();
        loopSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    benchmark::DoNotOptimize(spinners[0]->angle);
    state.counters["ratio_vs_empty_loop"] = worldSeconds / loopSeconds;
    state.counters["ns_per_component"] = worldSeconds * 1e9 / double(state.iterations()) / count;
}

BENCHMARK(BM_FrameOverhead)->Arg(1000)->UseManualTime();

}  // namespace
