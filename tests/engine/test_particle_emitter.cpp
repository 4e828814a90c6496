/*
 * Steps ParticleEmitter through time and compares particle counts, positions and looks with
 * results worked out by formula. Configs without variance make each particle predictable, and
 * seeded random sources make the others repeatable. The motion tests emit one particle, stop the
 * emitter and then only let time pass, so index 0 remains the same particle. Births follow the
 * rate maxParticles / particleLifespan, held back by the particle limit and the duration, and an
 * emitter is finished once it no longer emits and its last particle is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "core/ParticleConfig.h"
#include "core/ParticleEmitter.h"
#include "core/Random.h"

namespace eng {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Each call makes a separate generator, so two emitters with the same seed draw the same numbers
// without disturbing each other. The generator sits behind a shared_ptr, which means copies of one
// returned source continue a single sequence.
ParticleEmitter::RandomSource seeded(uint32_t seed) {
    return [rng = std::make_shared<Random>(seed)] { return rng->next(); };
}

// No variance anywhere, so every particle follows the config exactly.
ParticleConfig plainConfig(int maxParticles, float lifespan) {
    ParticleConfig c;
    c.maxParticles = maxParticles;
    c.particleLifespan = lifespan;
    return c;
}

// Emits exactly one particle on the first 1/60 s step, then no more.
ParticleEmitter emitOne(ParticleConfig c, Vec2 source = {}) {
    // A rate of 60 per second gives one birth per step: a lifespan of 0.5 s needs 30 particles, as
    // 30 / 0.5 = 60. This replaces the caller's maxParticles, which is why callers pass 0.
    c.maxParticles = static_cast<int>(std::lround(60 * c.particleLifespan));
    ParticleEmitter e(c, seeded(1));
    // Set before the update, because a particle takes its birth place from the source at the
    // moment it is emitted.
    e.setSourcePosition(source);
    e.update(kDt);
    // Stopping ends births but leaves the living particle alone, so it can be followed without
    // newcomers.
    e.stop();
    EXPECT_EQ(e.particleCount(), 1u);
    return e;
}

// Many small steps instead of one long one, since the position reached depends on the step length.
void run(ParticleEmitter& e, int steps) {
    for (int i = 0; i < steps; ++i) e.update(kDt);
}

// The steps must add up to less than one lifespan, so that no particle dies and the count equals
// the births so far.
struct RateCase {
    int maxParticles;
    float lifespan;
    int steps;
};

class ParticleEmitterRate : public testing::TestWithParam<RateCase> {};

TEST_P(ParticleEmitterRate, EmitsAtMaxParticlesOverLifespan) {
    const RateCase& t = GetParam();
    ParticleEmitter e(plainConfig(t.maxParticles, t.lifespan), seeded(3));
    const double rate = t.maxParticles / static_cast<double>(t.lifespan);
    EXPECT_DOUBLE_EQ(e.emissionRate(), static_cast<float>(rate));
    std::size_t previous = 0;
    for (int i = 1; i <= t.steps; ++i) {
        e.update(kDt);
        // At 10 per second, step 30 is 0.5 s in and expects 5 particles. The tolerance of 1 is for
        // births due right at the end of a step, which rounding can push into the next one.
        const double expected = std::floor(i * static_cast<double>(kDt) * rate);
        ASSERT_NEAR(static_cast<double>(e.particleCount()), expected, 1.0) << "step " << i;
        // Nobody is old enough to die, so the count may pause but never drop.
        ASSERT_GE(e.particleCount(), previous);
        previous = e.particleCount();
    }
}

// The third case emits 50 / 100 = 0.5 particles per second, far less than one per step, so it only
// works if the fraction left over is carried from step to step.
INSTANTIATE_TEST_SUITE_P(Rates, ParticleEmitterRate,
                         testing::Values(RateCase{100, 10, 60}, RateCase{300, 5, 120},
                                         RateCase{50, 100, 180}, RateCase{1000, 4, 30},
                                         RateCase{5000, 20, 90}));

TEST(ParticleEmitter, NeverHoldsMoreThanMaxParticles) {
    ParticleConfig c = plainConfig(20, 1);
    // Lives now range from 0.4 to 1.6 s while births continue at 20 per second, so long-lived
    // particles can pile up against the limit.
    c.particleLifespanVariance = 0.6f;
    ParticleEmitter e(c, seeded(7));
    std::size_t most = 0;
    for (int i = 0; i < 600; ++i) {
        e.update(kDt);
        ASSERT_LE(e.particleCount(), 20u);
        most = std::max(most, e.particleCount());
    }
    // Shows that the limit was really reached, without which the checks in the loop would prove
    // little.
    EXPECT_EQ(most, 20u);
}

TEST(ParticleEmitter, AFullSystemDoesNotBurstWhenSlotsFree) {
    ParticleEmitter e(plainConfig(10, 1), seeded(7));  // 10 per second
    e.update(0.5f);
    EXPECT_EQ(e.particleCount(), 5u);
    e.update(0.5f);
    EXPECT_EQ(e.particleCount(), 10u);
    e.update(0.3f);  // full: the 3 particles due now are let go
    EXPECT_EQ(e.particleCount(), 10u);
    // Particles start their full life at the end of the step that emits them, so the first 5 are
    // 1.05 s old now. The 5 left and 2 whole births out of 2.5 make 7. If the 3 births dropped
    // earlier had been saved up, the system would be back at 10.
    e.update(0.25f);  // the first 5 die; 2.5 particles are due in this step
    EXPECT_EQ(e.particleCount(), 7u);
}

TEST(ParticleEmitter, ShortLivedParticlesNeverOverfillTheSystem) {
    // Particles shorter-lived than a step: every step refills the system but
    // never beyond maxParticles, however much emission time there is.
    ParticleEmitter e(plainConfig(20, 1e-4f), seeded(7));
    // The rate is 20 / 1e-4 = 200000 per second, some 3333 births per step. Last step's particles
    // are all dead by now, so 20 slots are free and the rest of the births are dropped.
    for (int i = 0; i < 30; ++i) {
        e.update(kDt);
        ASSERT_EQ(e.particleCount(), 20u);
    }
}

TEST(ParticleEmitter, ParticlesDieAtTheEndOfTheirLifespan) {
    ParticleEmitter e = emitOne(plainConfig(0, 0.5f));
    // After 30 steps the age would equal the lifespan but for rounding, so the test looks at 29
    // and 31 steps instead.
    run(e, 29);  // 0.483 s old
    EXPECT_EQ(e.particleCount(), 1u);
    // The emitter is stopped, but a living particle keeps it from being finished.
    EXPECT_FALSE(e.isFinished());
    run(e, 2);  // 0.517 s old
    EXPECT_EQ(e.particleCount(), 0u);
    EXPECT_TRUE(e.isFinished());
}

TEST(ParticleEmitter, LifespanVarianceSpreadsLivesAroundTheLifespan) {
    ParticleConfig c = plainConfig(1000, 2);
    c.particleLifespanVariance = 0.5f;
    ParticleEmitter e(c, seeded(11));
    // The rate is 1000 / 2 = 500 per second, so about 250 lives are sampled, none of them
    // shortened yet by the step that emitted them.
    e.update(0.5f);
    ASSERT_GT(e.particleCount(), 100u);
    // Both start outside the possible range of 1.5..2.5, so the first particle replaces them.
    float shortest = 10, longest = 0;
    for (const Particle& p : e.particles()) {
        shortest = std::min(shortest, p.timeToLive);
        longest = std::max(longest, p.timeToLive);
    }
    EXPECT_GE(shortest, 1.5f);
    EXPECT_LE(longest, 2.5f);
    // These two ask for lives near both ends, so a variance that only lengthened or only shortened
    // them would fail.
    EXPECT_LT(shortest, 1.6f);
    EXPECT_GT(longest, 2.4f);
}

// The total is the whole births within the duration: 0.555 s at 10 per second is 5.55, so 5.
// Lifespans are long enough that all of them are still alive when counted.
struct DurationCase {
    float duration;
    int maxParticles;
    float lifespan;
    std::size_t total;
};

class ParticleEmitterDuration : public testing::TestWithParam<DurationCase> {};

TEST_P(ParticleEmitterDuration, StopsEmittingWhenTheDurationIsOver) {
    const DurationCase& t = GetParam();
    ParticleEmitter e(plainConfig(t.maxParticles, t.lifespan), seeded(5));
    e.setDuration(t.duration);
    // The emitter goes inactive in the step that reaches the duration: 0.555 s is 33.3 steps, so
    // it is active after step 33 and no longer after step 34.
    const int lastEmittingStep = static_cast<int>(std::ceil(t.duration / kDt));
    // The 120 extra steps would expose births that go on after the end.
    for (int i = 1; i <= lastEmittingStep + 120; ++i) {
        e.update(kDt);
        ASSERT_EQ(e.isActive(), i < lastEmittingStep) << "step " << i;
    }
    EXPECT_EQ(e.particleCount(), t.total);
    EXPECT_FALSE(e.isFinished());  // the particles are still alive
}

INSTANTIATE_TEST_SUITE_P(Durations, ParticleEmitterDuration,
                         testing::Values(DurationCase{0.555f, 1000, 100, 5},
                                         DurationCase{1.015f, 1000, 10, 101},
                                         DurationCase{0.905f, 500, 20, 22}));

TEST(ParticleEmitter, ZeroDurationEmitsNothingAndFinishes) {
    ParticleEmitter e(plainConfig(100, 1), seeded(5));
    // Zero is a real duration that is over at once; an emitter without end needs kEndless.
    e.setDuration(0);
    e.update(kDt);
    EXPECT_EQ(e.particleCount(), 0u);
    EXPECT_TRUE(e.isFinished());
}

TEST(ParticleEmitter, TheGameSetsTheDurationOverTheFile) {
    ParticleConfig c = plainConfig(100, 1);
    c.duration = 0.1f;
    ParticleEmitter e(c, seeded(5));
    EXPECT_FLOAT_EQ(e.duration(), 0.1f);
    e.setDuration(ParticleConfig::kEndless);
    // One second, ten times the duration the config came with.
    run(e, 60);
    EXPECT_TRUE(e.isActive());
    e.setDuration(std::numeric_limits<float>::quiet_NaN());
    // NaN would make every comparison with the elapsed time false, so it must not be stored as a
    // duration.
    EXPECT_EQ(e.duration(), ParticleConfig::kEndless);
}

// The angle is in degrees, counted counter-clockwise from the x axis: 90 with speed 40 starts as
// velocity (0, 40).
struct GravityCase {
    float angle;
    float speed;
    Vec2 gravity;
};

class ParticleEmitterGravity : public testing::TestWithParam<GravityCase> {};

TEST_P(ParticleEmitterGravity, MovesByVelocityAndGravity) {
    const GravityCase& t = GetParam();
    ParticleConfig c = plainConfig(0, 10);
    c.angle = t.angle;
    c.speed = t.speed;
    c.gravity = t.gravity;
    ParticleEmitter e = emitOne(c, {100, 200});
    constexpr int kSteps = 45;
    run(e, kSteps);

    // Velocity is updated before position each step (semi-implicit Euler):
    // p_n = v0 n dt + g dt^2 n (n + 1) / 2.
    const double radians = t.angle * std::numbers::pi / 180.0;
    const double n = kSteps, dt = kDt;
    const double v0x = t.speed * std::cos(radians), v0y = t.speed * std::sin(radians);
    const double px = v0x * n * dt + t.gravity.x * dt * dt * n * (n + 1) / 2;
    const double py = v0y * n * dt + t.gravity.y * dt * dt * n * (n + 1) / 2;
    const Particle& p = e.particles()[0];
    // In the first case 45 steps are 0.75 s, so x = 100 * 0.75 = 75 and y = -50 * 1035 / 3600 =
    // -14.375.
    EXPECT_NEAR(p.offset.x, px, 1e-3);
    EXPECT_NEAR(p.offset.y, py, 1e-3);
    EXPECT_NEAR(p.velocity.x, v0x + t.gravity.x * n * dt, 1e-3);
    EXPECT_NEAR(p.velocity.y, v0y + t.gravity.y * n * dt, 1e-3);
    // The offset is measured from the birth place, and the draw position adds that place back.
    EXPECT_NEAR(e.drawPosition(p).x, 100 + px, 1e-3);
    EXPECT_NEAR(e.drawPosition(p).y, 200 + py, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Motions, ParticleEmitterGravity,
                         testing::Values(GravityCase{0, 100, {0, -50}},
                                         GravityCase{90, 40, {10, 0}}, GravityCase{225, 75, {0, 0}},
                                         GravityCase{30, 0, {-20, 300}}));

TEST(ParticleEmitter, RadialAccelerationPushesAwayFromTheOrigin) {
    ParticleConfig c = plainConfig(0, 10);
    c.angle = 0;
    c.speed = 30;
    c.radialAcceleration = 120;
    ParticleEmitter e = emitOne(c);
    constexpr int kSteps = 40;
    run(e, kSteps);
    // The particle sits on the origin until its first move, so the push starts
    // one step late: p_n = v0 n dt + a dt^2 n (n - 1) / 2.
    const double n = kSteps, dt = kDt;
    const Particle& p = e.particles()[0];
    // With 40 steps this is 20 from the speed and 120 * 780 / 3600 = 26 from the push, 46 in all.
    EXPECT_NEAR(p.offset.x, 30 * n * dt + 120 * dt * dt * n * (n - 1) / 2, 1e-3);
    // The particle stays on the x axis, so a push straight away from the origin has no y part.
    EXPECT_NEAR(p.offset.y, 0, 1e-4);
}

// The tangential push is at right angles to the offset. A particle out on the positive x axis is
// therefore pushed towards positive y, and a negative acceleration gives the mirror image.
TEST(ParticleEmitter, TangentialAccelerationTurnsCounterClockwise) {
    ParticleConfig c = plainConfig(0, 10);
    c.angle = 0;
    c.speed = 50;
    c.tangentialAcceleration = 200;
    ParticleEmitter e = emitOne(c);
    run(e, 30);
    const Particle& p = e.particles()[0];
    EXPECT_GT(p.offset.y, 0);
    EXPECT_GT(p.velocity.y, 0);
    c.tangentialAcceleration = -200;
    ParticleEmitter mirrored = emitOne(c);
    run(mirrored, 30);
    EXPECT_NEAR(mirrored.particles()[0].offset.y, -p.offset.y, 1e-4);
}

// How a case ages its particle before the final check.
struct RadialCase {
    std::vector<std::pair<int, float>> steps;  // (count, seconds per step)
};

class ParticleEmitterRadial : public testing::TestWithParam<RadialCase> {};

// In radial mode the position comes from a radius and an angle, both functions of age, and not
// from a velocity. At an age of 1 s, half of the lifespan, the radius is 60 and the angle 30 + 90
// = 120 degrees.
TEST_P(ParticleEmitterRadial, RadiusRunsFromMaxToMinWhileTurning) {
    ParticleConfig c = plainConfig(0, 2);
    c.emitterMode = EmitterMode::Radial;
    c.angle = 30;
    c.maxRadius = 100;
    c.minRadius = 20;
    c.rotatePerSecond = 90;
    ParticleEmitter e = emitOne(c, {50, 60});
    double t = 0;  // age, of a lifespan of 2 s
    for (const auto& [count, dt] : GetParam().steps) {
        for (int i = 0; i < count; ++i) e.update(dt);
        t += count * static_cast<double>(dt);
    }

    const double radius = 100 + (20 - 100) * t / 2;
    const double radians = (30 + 90 * t) * std::numbers::pi / 180;
    ASSERT_EQ(e.particleCount(), 1u);
    const Particle& p = e.particles()[0];
    EXPECT_NEAR(p.radius, radius, 1e-3);
    EXPECT_NEAR(p.offset.x, radius * std::cos(radians), 1e-3);
    EXPECT_NEAR(p.offset.y, radius * std::sin(radians), 1e-3);
    EXPECT_NEAR(e.drawPosition(p).x, 50 + radius * std::cos(radians), 1e-3);
    EXPECT_NEAR(e.drawPosition(p).y, 60 + radius * std::sin(radians), 1e-3);
}

// The empty case checks the state at birth: radius 100 at 30 degrees. The longest one ages the
// particle by 114 steps or 1.9 s, just short of its 2 s, because a dead particle would leave
// nothing to compare.
INSTANTIATE_TEST_SUITE_P(
    Ages, ParticleEmitterRadial,
    testing::Values(RadialCase{{}}, RadialCase{{{30, kDt}}}, RadialCase{{{60, kDt}}},
                    RadialCase{{{114, kDt}}},
                    // the step changes on the way: the turn per step follows it
                    RadialCase{{{30, kDt}, {20, 1.0f / 30}, {10, 1.0f / 120}, {5, kDt}}}));

TEST(ParticleEmitter, InterpolatesColourSizeAndRotationOverLife) {
    ParticleConfig c = plainConfig(0, 2);
    c.startColor = {1, 0, 0.2f, 1};
    c.finishColor = {0, 1, 0.6f, 0};
    c.startParticleSize = 10;
    c.finishParticleSize = 30;
    c.rotationStart = 0;
    c.rotationEnd = 90;
    ParticleEmitter e = emitOne(c);
    // Checked before the run, because updates change the particle; afterwards it is fetched again.
    const Particle& born = e.particles()[0];
    EXPECT_FLOAT_EQ(born.color.r, 1);
    EXPECT_FLOAT_EQ(born.size, 10);

    run(e, 60);  // half of its life
    const Particle& p = e.particles()[0];
    EXPECT_NEAR(p.color.r, 0.5, 1e-4);
    EXPECT_NEAR(p.color.g, 0.5, 1e-4);
    // Values run linearly from start to finish, so half way blue is 0.2 + (0.6 - 0.2) / 2 = 0.4.
    EXPECT_NEAR(p.color.b, 0.4, 1e-4);
    EXPECT_NEAR(p.color.a, 0.5, 1e-4);
    EXPECT_NEAR(p.size, 20, 1e-3);
    EXPECT_NEAR(p.rotation, 45, 1e-3);
}

TEST(ParticleEmitter, NegativeFinishSizeKeepsTheStartSize) {
    ParticleConfig c = plainConfig(0, 1);
    c.startParticleSize = 12;
    // The constant is a marker, not a size; blending towards it would shrink the particle below
    // 12.
    c.finishParticleSize = ParticleConfig::kSameAsStartSize;
    ParticleEmitter e = emitOne(c);
    run(e, 40);
    EXPECT_FLOAT_EQ(e.particles()[0].size, 12);
}

// afterMove is where the first particle is drawn once the source has gone from (100, 100) to (300,
// 50).
struct PositionTypeCase {
    PositionType type;
    Vec2 afterMove;
};

class ParticleEmitterPositionType : public testing::TestWithParam<PositionTypeCase> {};

TEST_P(ParticleEmitterPositionType, DecidesWhetherParticlesFollowTheSource) {
    ParticleConfig c = plainConfig(0, 10);  // speed 0: particles rest where they are born
    // 600 particles over 10 s are 60 per second, one for each of the two steps.
    c.maxParticles = 600;
    ParticleEmitter e(c, seeded(2));
    e.setPositionType(GetParam().type);
    e.setSourcePosition({100, 100});
    e.update(kDt);
    ASSERT_EQ(e.particleCount(), 1u);
    e.setSourcePosition({300, 50});
    e.update(kDt);
    ASSERT_EQ(e.particleCount(), 2u);

    // Swap-remove never ran, so the particles are still in emission order.
    const auto particles = e.particles();
    EXPECT_EQ(e.drawPosition(particles[0]), GetParam().afterMove);
    // The birth place is recorded for every position type; the type only decides whether drawing
    // uses it.
    EXPECT_EQ(particles[0].origin, Vec2(100, 100));
    EXPECT_EQ(particles[1].origin, Vec2(300, 50));
}

// All offsets are 0 here, so the draw position is just what the type adds: the birth place for
// Free, the present source for Relative, and nothing for Grouped.
INSTANTIATE_TEST_SUITE_P(Types, ParticleEmitterPositionType,
                         testing::Values(PositionTypeCase{PositionType::Free, {100, 100}},
                                         PositionTypeCase{PositionType::Relative, {300, 50}},
                                         PositionTypeCase{PositionType::Grouped, {0, 0}}));

TEST(ParticleEmitter, StartsAtTheFilesSourcePosition) {
    ParticleConfig c = plainConfig(10, 1);
    c.sourcePosition = {160, 240};
    ParticleEmitter e(c, seeded(1));
    EXPECT_EQ(e.sourcePosition(), Vec2(160, 240));
    // One non-finite coordinate rejects the whole position, so the valid y of 0 isn't taken over
    // either.
    e.setSourcePosition({std::numeric_limits<float>::infinity(), 0});
    EXPECT_EQ(e.sourcePosition(), Vec2(160, 240));
}

TEST(ParticleEmitter, SourceVarianceScattersBirthPlacesBothWays) {
    ParticleConfig c = plainConfig(2000, 10);
    c.sourcePositionVariance = {10, 5};
    ParticleEmitter e(c, seeded(9));
    // A single long step emits 2000 / 10 * 1 = 200 particles, enough samples to come near each
    // edge with this seed.
    e.update(1.0f);
    ASSERT_EQ(e.particleCount(), 200u);
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const Particle& p : e.particles()) {
        minX = std::min(minX, p.offset.x);
        maxX = std::max(maxX, p.offset.x);
        minY = std::min(minY, p.offset.y);
        maxY = std::max(maxY, p.offset.y);
    }
    // The variance reaches to both sides of the source: the first four checks hold the offsets
    // within it, the last four require that nearly all of it is used.
    EXPECT_GE(minX, -10);
    EXPECT_LE(maxX, 10);
    EXPECT_GE(minY, -5);
    EXPECT_LE(maxY, 5);
    EXPECT_LT(minX, -8);
    EXPECT_GT(maxX, 8);
    EXPECT_LT(minY, -4);
    EXPECT_GT(maxY, 4);
}

// A shipped file serves as a config with many fields in use. It is made endless so that births,
// and with them random draws, go on for the whole comparison.
ParticleConfig variedConfig() {
    bool ok = false;
    ParticleConfig c = loadParticleFile(
        std::filesystem::path(DENTIST_ASSET_DIR) / "particles" / "star_burst.plist", &ok);
    EXPECT_TRUE(ok);
    c.duration = ParticleConfig::kEndless;
    return c;
}

// Flattens the particles into one list of floats, 12 per particle, so two emitters can be compared
// in one go. The order of the particles matters, and values must match exactly.
std::vector<float> snapshot(const ParticleEmitter& e) {
    std::vector<float> out;
    for (const Particle& p : e.particles()) {
        out.insert(out.end(),
                   {p.offset.x, p.offset.y, p.color.r, p.color.g, p.color.b, p.color.a, p.size,
                    p.rotation, p.timeToLive, p.velocity.x, p.velocity.y, p.tangentialAccel});
    }
    return out;
}

TEST(ParticleEmitter, SameSeedSameParticles) {
    ParticleEmitter a(variedConfig(), seeded(42));
    ParticleEmitter b(variedConfig(), seeded(42));
    ParticleEmitter other(variedConfig(), seeded(43));
    // The updates are interleaved on purpose: state shared between the emitters would make a and b
    // drift apart.
    for (int i = 0; i < 120; ++i) {
        a.update(kDt);
        b.update(kDt);
        other.update(kDt);
    }
    ASSERT_GT(a.particleCount(), 50u);
    EXPECT_EQ(snapshot(a), snapshot(b));
    EXPECT_NE(snapshot(a), snapshot(other));
}

TEST(ParticleEmitter, StopLetsParticlesPlayOutAndResetStartsAgain) {
    ParticleEmitter e(plainConfig(60, 0.5f), seeded(4));
    // At 60 / 0.5 = 120 per second, 20 steps give about 40 particles, the oldest of them 0.32 s
    // old.
    run(e, 20);
    const std::size_t live = e.particleCount();
    ASSERT_GT(live, 0u);
    e.stop();
    EXPECT_FALSE(e.isActive());
    EXPECT_EQ(e.particleCount(), live);
    run(e, 1);
    EXPECT_EQ(e.particleCount(), live);  // nobody is old enough to die yet, and nobody is born
    // Even the youngest is now 41 steps or 0.68 s old, past its 0.5 s.
    run(e, 40);
    EXPECT_TRUE(e.isFinished());

    e.reset();
    EXPECT_TRUE(e.isActive());
    EXPECT_EQ(e.elapsed(), 0);
    run(e, 20);
    // The same count after the same time shows that reset also clears the old particles and any
    // birth left half due.
    EXPECT_EQ(e.particleCount(), live);
}

TEST(ParticleEmitter, AConfigThatCannotEmitIsFinishedAtOnce) {
    // A default config has maxParticles 0, the second one a lifespan of 0; both end up with a rate
    // of 0. Being finished from the start keeps an owner from waiting for particles that never
    // come.
    const ParticleConfig configs[] = {ParticleConfig{}, plainConfig(100, 0)};
    for (const ParticleConfig& c : configs) {
        ParticleEmitter e(c, seeded(1));
        EXPECT_FALSE(e.isActive());
        EXPECT_TRUE(e.isFinished());
        run(e, 10);
        EXPECT_EQ(e.particleCount(), 0u);
    }
}

// Zero, negative, NaN and infinite steps must leave the emitter untouched. Once added to the
// elapsed time, a NaN or an infinity would never leave it again.
TEST(ParticleEmitter, IgnoresStepsThatAreNotTime) {
    ParticleEmitter e(plainConfig(100, 1), seeded(1));
    const float bad[] = {0, -1, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity()};
    for (float dt : bad) e.update(dt);
    EXPECT_EQ(e.elapsed(), 0);
    EXPECT_EQ(e.particleCount(), 0u);
}

TEST(ParticleEmitter, WorksWithoutARandomSource) {
    ParticleConfig c = plainConfig(60, 1);
    c.speed = 10;
    c.speedVariance = 5;
    // Without a random source variance has no effect, so every particle gets the plain speed of 10
    // and not something from 5 to 15.
    ParticleEmitter e(c, nullptr);
    run(e, 3);
    ASSERT_EQ(e.particleCount(), 3u);
    for (const Particle& p : e.particles()) EXPECT_FLOAT_EQ(p.velocity.x, 10);
}

// A config built in code never passes through the parser's limits, so the emitter has to apply the
// maximum itself before sizing anything by it. Even limited to 5000, the rate is 5000 / 1e-3 = 5
// million per second, so one step fills the system.
TEST(ParticleEmitter, ClampsAHandBuiltMaxParticles) {
    ParticleEmitter e(plainConfig(1'000'000'000, 1e-3f), seeded(1));
    EXPECT_EQ(e.config().maxParticles, ParticleConfig::kMaxParticlesLimit);
    e.update(kDt);
    EXPECT_EQ(e.particleCount(), static_cast<std::size_t>(ParticleConfig::kMaxParticlesLimit));
}

TEST(ParticleEmitter, ABurstFileFinishesAndAnEndlessOneDoesNot) {
    bool ok = false;
    const auto dir = std::filesystem::path(DENTIST_ASSET_DIR) / "particles";
    ParticleEmitter burst(loadParticleFile(dir / "star_burst.plist", &ok), seeded(8));
    // The flag is used for both files, so it is checked before the second load overwrites it.
    ASSERT_TRUE(ok);
    ParticleEmitter sparkle(loadParticleFile(dir / "sparkle_radial.plist", &ok), seeded(8));
    ASSERT_TRUE(ok);
    // The last particle can be born at the very end of the duration and live the longest possible
    // life. The two further steps allow for rounding.
    const float longestLife =
        burst.config().particleLifespan + burst.config().particleLifespanVariance;
    const int steps = static_cast<int>(std::ceil((burst.duration() + longestLife) / kDt)) + 2;
    run(burst, steps);
    run(sparkle, steps);
    EXPECT_TRUE(burst.isFinished());
    EXPECT_TRUE(sparkle.isActive());
    EXPECT_GT(sparkle.particleCount(), 0u);
}

}  // namespace
}  // namespace eng
