// The simulation behind a particle system: emits particles from a ParticleConfig
// at its rate, moves, ages and colours them, and drops the dead ones. Knows no
// node and no renderer; a particle node feeds it its position and draws
// particles(). Depends on core/ParticleConfig.h and an injected random source.
//
// Particles live in one contiguous array reserved for maxParticles up front, so
// a tick never allocates; dead particles are removed by moving the last one
// into their slot, so the order of particles is not stable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/Math.h"
#include "core/ParticleConfig.h"

namespace eng {

// How live particles react when the emitter's source position moves.
enum class PositionType {
    Free,      // they stay where they were emitted (source given in world space)
    Relative,  // they follow the source
    Grouped,   // they are kept in the emitter's own space and drawn with its transform
};

struct Particle {
    Vec2 offset;  // from the emit origin
    Vec2 origin;  // the source position when the particle was emitted
    Color4F color;
    Color4F deltaColor{0, 0, 0, 0};  // per second
    float size = 0;
    float deltaSize = 0;
    float rotation = 0;  // degrees, clockwise
    float deltaRotation = 0;
    float timeToLive = 0;

    // Gravity mode.
    Vec2 velocity;
    float radialAccel = 0;
    float tangentialAccel = 0;

    // Radial mode. The particle circles centre (its emit origin shifted by the
    // source position variance) at radius along the unit vector direction.
    Vec2 centre;
    Vec2 direction{1, 0};
    float angularSpeed = 0;  // radians per second, counter-clockwise
    Vec2 turn{1, 0};         // cos and sin of the angle turned in one step
    float radius = 0;
    float deltaRadius = 0;
};

class ParticleEmitter {
  public:
    // Uniform 32-bit numbers, e.g. [&rng] { return rng.next(); } over eng::Random.
    // An empty source gives every variance its middle value.
    using RandomSource = std::function<uint32_t()>;

    ParticleEmitter(ParticleConfig config, RandomSource random);

    const ParticleConfig& config() const { return config_; }

    // Seconds of emission from the last reset; negative means endless.
    void setDuration(float seconds);
    float duration() const { return duration_; }

    // Starts at the config's sourcePosition.
    void setSourcePosition(Vec2 position);
    Vec2 sourcePosition() const { return source_; }

    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType positionType() const { return positionType_; }

    // Ages and moves the live particles, removes the dead, then emits the
    // particles due in this step. A step that is not a positive finite number
    // of seconds does nothing.
    void update(float dt);

    // Stops emitting; live particles play out their lives.
    void stop();
    // Drops every particle and starts emitting again from time 0.
    void reset();

    // Still emitting. False from the start for a config that can emit nothing.
    bool isActive() const { return active_; }
    // Done for good: no longer emitting and no particle left.
    bool isFinished() const { return !active_ && particles_.empty(); }

    std::size_t particleCount() const { return particles_.size(); }
    std::span<const Particle> particles() const { return particles_; }
    // Where to draw a particle: in world space for Free, in the source's space
    // for Relative, and relative to the emitter for Grouped.
    Vec2 drawPosition(const Particle& p) const;

    float emissionRate() const { return rate_; }
    // Seconds since the last reset.
    double elapsed() const { return elapsed_; }

  private:
    float variance();  // uniform in [-1, 1]
    void advance(float dt);
    void emit(float dt);
    void spawn();
    void prepareTurns(float dt);

    ParticleConfig config_;
    RandomSource random_;
    std::vector<Particle> particles_;
    float rate_ = 0;
    float duration_ = ParticleConfig::kEndless;
    Vec2 source_;
    PositionType positionType_ = PositionType::Free;
    bool active_ = false;
    double elapsed_ = 0;
    double emitCounter_ = 0;
    // The step the particles' turns are worked out for. Steps are fixed in
    // practice, so sine and cosine are needed only when a particle is born.
    float turnDt_ = 0;
};

}  // namespace eng
