// Emission, motion and ageing of particles.
#include "core/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace eng {

namespace {

// Simulates one particle system in steps: update ages and moves the living particles, then emits
// new ones, so a newborn is first moved on the following step. spawn fixes a particle's starting
// values and rates of change from the config and the random source, and advance then only adds
// those rates times dt. rate_ and a fractional counter decide how many are born, with maxParticles
// as the ceiling. Stopping blocks emission alone, so the living particles play out as long as
// update is called.
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Returns the cosine and sine of the angle covered in one step, which advance uses to rotate a
// direction without further trigonometry.
Vec2 turnFor(float angularSpeed, float dt) {
    const float radians = angularSpeed * dt;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleConfig config, RandomSource random)
    : config_(std::move(config)), random_(std::move(random)) {
    // A config built by hand has not been through the loader's clamps; this one
    // sizes the allocation.
    config_.maxParticles = std::clamp(config_.maxParticles, 0, ParticleConfig::kMaxParticlesLimit);
    // Must follow the clamp, since the rate derives from maxParticles, and precede reset, which
    // reads rate_ to decide whether the emitter is active.
    rate_ = config_.emissionRate();
    source_ = config_.sourcePosition;
    setDuration(config_.duration);
    // emit stops at this capacity, so adding particles does not reallocate the vector.
    particles_.reserve(static_cast<std::size_t>(config_.maxParticles));
    reset();
}

void ParticleEmitter::setDuration(float seconds) {
    // Negative values and NaN both fail the comparison and become endless. A duration of 0 is kept
    // and emits nothing, because the first step already lies wholly past it.
    duration_ = seconds >= 0 ? seconds : ParticleConfig::kEndless;
}

void ParticleEmitter::setSourcePosition(Vec2 position) {
    // A non-finite position is ignored and the old one kept, since it would be copied into the
    // origin of later particles.
    if (std::isfinite(position.x) && std::isfinite(position.y)) source_ = position;
}

void ParticleEmitter::update(float dt) {
    // Rejects zero, negative, NaN and infinite steps, which would otherwise corrupt elapsed_ and
    // the state of living particles for good.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    elapsed_ += dt;
    advance(dt);
    emit(dt);
}

void ParticleEmitter::stop() {
    active_ = false;
    emitCounter_ = 0;
}

void ParticleEmitter::reset() {
    particles_.clear();
    elapsed_ = 0;
    emitCounter_ = 0;
    // With no rate or no room for particles the emitter stays inactive. The duration and source
    // position set by the caller survive a reset.
    active_ = rate_ > 0 && config_.maxParticles > 0;
}

Vec2 ParticleEmitter::drawPosition(const Particle& p) const {
    // For a particle born at source (10, 0) with offset (5, 0), after the source moves to (100,
    // 0), x is 15 when Free, 105 when Relative and 5 when Grouped.
    switch (positionType_) {
        case PositionType::Free:
            return p.origin + p.offset;
        case PositionType::Relative:
            return source_ + p.offset;
        case PositionType::Grouped:
            break;
    }
    return p.offset;
}

float ParticleEmitter::variance() {
    if (!random_) return 0;
    // Maps 0 to -1 and 4294967295 to 1. The arithmetic is in double because float cannot hold such
    // integers exactly. Without a random source the result is 0, so config values apply unvaried.
    return static_cast<float>(static_cast<double>(random_()) * (2.0 / 4294967295.0) - 1.0);
}

void ParticleEmitter::prepareTurns(float dt) {
    turnDt_ = dt;
    for (Particle& p : particles_) p.turn = turnFor(p.angularSpeed, dt);
}

void ParticleEmitter::advance(float dt) {
    const bool gravityMode = config_.emitterMode == EmitterMode::Gravity;
    // The cached turns fit one step length only. A steady dt reuses them; a changed dt recomputes
    // them for the living particles first.
    if (!gravityMode && dt != turnDt_) prepareTurns(dt);
    const Vec2 gravity = config_.gravity;
    std::size_t i = 0;
    while (i < particles_.size()) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap and i stays put, so the moved one is still processed
            // in this step. Removal is cheap but does not preserve particle order.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }

        if (gravityMode) {
            Vec2 radial;
            const float lengthSq = p.offset.x * p.offset.x + p.offset.y * p.offset.y;
            // Exactly at the origin there is no outward direction, and the check avoids dividing
            // by zero. An offset of (3, 4) gives radial (0.6, 0.8) and tangential (-0.8, 0.6).
            if (lengthSq > 0) radial = p.offset * (1.0f / std::sqrt(lengthSq));
            const Vec2 tangential{-radial.y, radial.x};
            p.velocity += (gravity + radial * p.radialAccel + tangential * p.tangentialAccel) * dt;
            p.offset += p.velocity * dt;
        } else {
            const Vec2 d = p.direction;
            const Vec2 turned{d.x * p.turn.x - d.y * p.turn.y, d.x * p.turn.y + d.y * p.turn.x};
            // One Newton step back to unit length stops rounding from growing the circle.
            p.direction = turned * ((3.0f - (turned.x * turned.x + turned.y * turned.y)) * 0.5f);
            p.radius += p.deltaRadius * dt;
            p.offset = p.centre + p.direction * p.radius;
        }

        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
}

void ParticleEmitter::emit(float dt) {
    if (!active_) return;
    double emitTime = dt;
    if (duration_ >= 0 && elapsed_ >= duration_) {
        // Only the part of this step that was still inside the duration emits.
        emitTime = std::max(0.0, emitTime - (elapsed_ - duration_));
        // Clearing the flag here still lets this last share be emitted below. With duration 1,
        // elapsed 1.05 and dt 0.1, half the step counts.
        active_ = false;
    }
    // Fractions carry over between steps: at 50 per second and dt 0.016 the counter reaches 0.8
    // and spawns none, then 1.6, which spawns one and leaves 0.6.
    emitCounter_ += emitTime * rate_;
    const auto capacity = static_cast<std::size_t>(config_.maxParticles);
    while (emitCounter_ >= 1 && particles_.size() < capacity) {
        spawn();
        emitCounter_ -= 1;
    }
    // A full system lets go of what it could not emit, so it does not burst
    // the moment particles start dying.
    if (emitCounter_ >= 1) emitCounter_ -= std::floor(emitCounter_);
}

void ParticleEmitter::spawn() {
    const ParticleConfig& c = config_;
    Particle p;

    // The order of variance() calls decides which random number feeds which property, so
    // reordering them changes the particles a seeded source produces.
    const float life = std::max(0.0f, c.particleLifespan + c.particleLifespanVariance * variance());
    // Below a microsecond the rates of change would overflow; such a particle
    // dies on its first step anyway.
    const float perSecond = life > 1e-6f ? 1.0f / life : 0.0f;
    p.timeToLive = life;
    p.origin = source_;
    const float jitterX = c.sourcePositionVariance.x * variance();
    const float jitterY = c.sourcePositionVariance.y * variance();
    const Vec2 jitter{jitterX, jitterY};

    auto varied = [this](const Color4F& base, const Color4F& spread) {
        const float r = clamp01(base.r + spread.r * variance());
        const float g = clamp01(base.g + spread.g * variance());
        const float b = clamp01(base.b + spread.b * variance());
        const float a = clamp01(base.a + spread.a * variance());
        return Color4F{r, g, b, a};
    };
    const Color4F startColor = varied(c.startColor, c.startColorVariance);
    const Color4F finishColor = varied(c.finishColor, c.finishColorVariance);
    p.color = startColor;
    p.deltaColor = {
        (finishColor.r - startColor.r) * perSecond, (finishColor.g - startColor.g) * perSecond,
        (finishColor.b - startColor.b) * perSecond, (finishColor.a - startColor.a) * perSecond};

    const float startSize =
        std::max(0.0f, c.startParticleSize + c.startParticleSizeVariance * variance());
    // The same-as-start sentinel copies the varied start size, so deltaSize is 0 and the size
    // stays constant. This path also draws one random number fewer.
    const float finishSize =
        c.finishParticleSize < 0
            ? startSize
            : std::max(0.0f, c.finishParticleSize + c.finishParticleSizeVariance * variance());
    p.size = startSize;
    p.deltaSize = (finishSize - startSize) * perSecond;

    const float startRotation = c.rotationStart + c.rotationStartVariance * variance();
    const float endRotation = c.rotationEnd + c.rotationEndVariance * variance();
    p.rotation = startRotation;
    p.deltaRotation = (endRotation - startRotation) * perSecond;

    const float angle = (c.angle + c.angleVariance * variance()) * kRadiansPerDegree;
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    if (c.emitterMode == EmitterMode::Gravity) {
        const float speed = c.speed + c.speedVariance * variance();
        p.offset = jitter;
        p.velocity = direction * speed;
        p.radialAccel = c.radialAcceleration + c.radialAccelVariance * variance();
        p.tangentialAccel = c.tangentialAcceleration + c.tangentialAccelVariance * variance();
    } else {
        const float startRadius = std::max(0.0f, c.maxRadius + c.maxRadiusVariance * variance());
        const float endRadius = std::max(0.0f, c.minRadius + c.minRadiusVariance * variance());
        const float degreesPerSecond = c.rotatePerSecond + c.rotatePerSecondVariance * variance();
        p.centre = jitter;
        p.direction = direction;
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) * perSecond;
        p.angularSpeed = degreesPerSecond * kRadiansPerDegree;
        // Uses the step length last prepared by advance, which update calls before emit, so the
        // newborn's turn matches the other particles'.
        p.turn = turnFor(p.angularSpeed, turnDt_);
        // Set here because the particle can be drawn before its first advance would compute the
        // offset.
        p.offset = jitter + direction * startRadius;
    }
    particles_.push_back(p);
}

}  // namespace eng
