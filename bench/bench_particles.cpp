// Cost of the particle simulation: ten systems of 500 live particles stepped at
// 60 Hz, in each emitter mode, and the cost of reading a particle file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/ParticleConfig.h"
#include "core/ParticleEmitter.h"
#include "core/Random.h"

namespace {

// Two benchmarks run the same stepping loop with a different emitter mode, and a third parses one
// plist held in memory. The stepping loop builds its emitters from one configuration and one
// seeded generator, runs them until births and deaths balance, and only then enters the measured
// loop. Google Benchmark may call each function several times while it settles on an iteration
// count, so the set-up is done afresh on each call.
constexpr int kSystems = 10;
constexpr int kLive = 500;
constexpr float kDt = 1.0f / 60.0f;

eng::ParticleConfig busyConfig(eng::EmitterMode mode) {
    eng::ParticleConfig c;
    c.emitterMode = mode;
    c.maxParticles = kLive;
    c.particleLifespan = 2;  // 250 births a second keep 500 alive
    c.angleVariance = 180;
    c.speed = 120;
    c.speedVariance = 40;
    c.sourcePositionVariance = {20, 20};
    c.gravity = {0, -200};
    c.radialAcceleration = 30;
    c.radialAccelVariance = 10;
    c.tangentialAcceleration = 15;
    c.tangentialAccelVariance = 10;
    c.maxRadius = 150;
    c.maxRadiusVariance = 20;
    c.minRadius = 10;
    c.rotatePerSecond = 90;
    c.rotatePerSecondVariance = 30;
    c.startParticleSize = 24;
    c.startParticleSizeVariance = 6;
    c.finishParticleSize = 4;
    c.startColor = {1, 0.8f, 0.3f, 1};
    c.startColorVariance = {0.1f, 0.1f, 0.1f, 0};
    c.finishColor = {1, 0.2f, 0.1f, 0};
    c.rotationEnd = 360;
    return c;
}

void stepSystems(benchmark::State& state, eng::EmitterMode mode) {
    // The emitters reach this generator by reference through their callback, so it is declared
    // before them and destroyed after them. The fixed seed gives each call the same sequence of
    // random numbers.
    eng::Random rng(2024);
    std::vector<eng::ParticleEmitter> systems;
    systems.reserve(kSystems);
    for (int i = 0; i < kSystems; ++i) {
        systems.emplace_back(busyConfig(mode), [&rng] { return rng.next(); });
        systems.back().setSourcePosition({100.0f + 50 * i, 400});
    }
    // Three lifespans in, every system holds its full set.
    for (int i = 0; i < 360; ++i) {
        for (auto& s : systems) s.update(kDt);
    }

    int64_t particles = 0;
    for (auto _ : state) {
        for (auto& s : systems) {
            s.update(kDt);
            particles += static_cast<int64_t>(s.particleCount());
        }
        benchmark::DoNotOptimize(systems.front().particles().data());
    }
    state.SetItemsProcessed(particles);
    // Average per iteration over the ten systems together, so full systems give 10 × 500 = 5,000,
    // not 500.
    state.counters["live"] =
        static_cast<double>(particles) / static_cast<double>(state.iterations());
    // A rate counter alone would be particles per second; inverting it gives seconds per particle
    // update.
    state.counters["per_particle"] = benchmark::Counter(
        static_cast<double>(particles), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GravitySystems(benchmark::State& state) {
    stepSystems(state, eng::EmitterMode::Gravity);
}
void BM_RadialSystems(benchmark::State& state) {
    stepSystems(state, eng::EmitterMode::Radial);
}

void BM_ParseParticleFile(benchmark::State& state) {
    const auto path = std::filesystem::path(DENTIST_ASSET_DIR) / "particles" / "star_burst.plist";
    std::ifstream file(path, std::ios::binary);
    // The file is read once, before the loop, so the disk plays no part in the measured time.
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    for (auto _ : state) {
        auto config = eng::parseParticlePlist(text);
        benchmark::DoNotOptimize(config);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
}

}  // namespace

BENCHMARK(BM_GravitySystems);
BENCHMARK(BM_RadialSystems);
BENCHMARK(BM_ParseParticleFile);
