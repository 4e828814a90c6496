// Feeds arbitrary bytes to the particle property-list reader, then runs an
// emitter on whatever config comes out, in every position type.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/ParticleConfig.h"
#include "core/ParticleEmitter.h"
#include "core/Random.h"

namespace {

// Both bounds count as inside, and NaN or infinity fails whatever the bounds are.
bool inRange(float v, float lo, float hi) {
    return std::isfinite(v) && v >= lo && v <= hi;
}

// Traps on the first broken limit, so the fuzzer records the input as a crash.
void checkConfig(const eng::ParticleConfig& c) {
    constexpr float kLimit = eng::ParticleConfig::kValueLimit;
    if (c.maxParticles < 0 || c.maxParticles > eng::ParticleConfig::kMaxParticlesLimit)
        __builtin_trap();
    // Duration and finish size may go down to -1, while lifespan and start size stop at 0. The
    // emission rate has no range here; it only has to be finite.
    if (!inRange(c.particleLifespan, 0, kLimit) || !inRange(c.startParticleSize, 0, kLimit) ||
        !inRange(c.speed, -kLimit, kLimit) || !inRange(c.startColor.a, 0, 1) ||
        !inRange(c.finishColorVariance.r, 0, 1) || !inRange(c.duration, -1, kLimit) ||
        !inRange(c.finishParticleSize, -1, kLimit) || !std::isfinite(c.emissionRate())) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto config = eng::parseParticlePlist(text);
    if (!config) return 0;
    checkConfig(*config);

    // Seeding from the input's size makes a replay of the same bytes draw the same numbers. The
    // emitter's lambda holds a reference to rng, so rng must be declared first and outlive it.
    eng::Random rng(static_cast<uint32_t>(size));
    eng::ParticleEmitter emitter(*config, [&rng] { return rng.next(); });
    const eng::PositionType types[] = {eng::PositionType::Free, eng::PositionType::Relative,
                                       eng::PositionType::Grouped};
    float checksum = 0;
    for (int step = 0; step < 6; ++step) {
        // Six steps go round the three types twice, so the type changes under particles left by
        // earlier steps.
        emitter.setPositionType(types[step % 3]);
        emitter.setSourcePosition({step * 10.0f, step * -5.0f});
        // Step 4 is thirty times longer than the others: 0.5 s against 1/60 s.
        emitter.update(step == 4 ? 0.5f : 1.0f / 60.0f);
        // The cast cannot wrap, because checkConfig has already trapped on a negative
        // maxParticles.
        if (emitter.particleCount() > static_cast<size_t>(config->maxParticles)) __builtin_trap();
        for (const eng::Particle& p : emitter.particles()) {
            checksum += emitter.drawPosition(p).x + p.color.toBytes().a + p.size;
        }
    }
    emitter.stop();
    emitter.update(1.0f / 60.0f);
    emitter.reset();
    emitter.update(1.0f / 60.0f);
    // Keeps the particle reads from being optimised away.
    volatile float sink = checksum;
    (void)sink;
    return 0;
}
