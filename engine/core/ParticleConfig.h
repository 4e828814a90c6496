// Particle definitions: the look and motion of one particle system, read from an
// Apple XML property list in the usual particle-designer key format.
// Depends on core/Math.h; the loader uses core/XmlReader.h.
//
// Reading is forgiving. A key may hold <real>, <integer>, <string> with a number
// in it, <true/> (1) or <false/> (0). A missing key, a value of another type, a
// string that is not a number, NaN or infinity keep the value the member has in
// a default-constructed ParticleConfig (the initialisers below). Finite numbers
// are clamped into the range noted beside their member, so a hostile file can
// never make the emitter allocate or loop without bound.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/Math.h"

namespace eng {

enum class EmitterMode { Gravity = 0, Radial = 1 };

struct ParticleConfig {
    static constexpr int kMaxParticlesLimit = 5000;
    // Every other number is clamped to ±kValueLimit; a million design points or
    // seconds is far outside anything a particle file means.
    static constexpr float kValueLimit = 1e6f;
    static constexpr float kEndless = -1;
    static constexpr float kSameAsStartSize = -1;
    static constexpr int kGlOne = 1;
    static constexpr int kGlSrcAlpha = 770;
    static constexpr int kGlOneMinusSrcAlpha = 771;

    int maxParticles = 0;       // [0, kMaxParticlesLimit], rounded
    float duration = kEndless;  // seconds of emission; any negative value means endless
    EmitterMode emitterMode =
        EmitterMode::Gravity;  // emitterType 1 is radial, anything else gravity

    // Degrees, counter-clockwise from +x (90 points up).
    float angle = 0;
    float angleVariance = 0;
    // Where the designer put the emitter; the emitter starts there until the game moves it.
    Vec2 sourcePosition;
    Vec2 sourcePositionVariance;
    float particleLifespan = 1;  // [0, kValueLimit] seconds
    float particleLifespanVariance = 0;

    // Gravity mode, in points per second (squared).
    float speed = 0;
    float speedVariance = 0;
    Vec2 gravity;
    float radialAcceleration = 0;  // away from the emit origin
    float radialAccelVariance = 0;
    float tangentialAcceleration = 0;  // counter-clockwise around the emit origin
    float tangentialAccelVariance = 0;

    // Radial mode: the radius runs from maxRadius at birth to minRadius at death.
    float maxRadius = 0;  // [0, kValueLimit]
    float maxRadiusVariance = 0;
    float minRadius = 0;  // [0, kValueLimit]
    float minRadiusVariance = 0;
    float rotatePerSecond = 0;  // degrees, counter-clockwise
    float rotatePerSecondVariance = 0;

    float startParticleSize = 0;  // [0, kValueLimit] points
    float startParticleSizeVariance = 0;
    float finishParticleSize = kSameAsStartSize;  // any negative value: keep the start size
    float finishParticleSizeVariance = 0;

    // Channels and their variances are clamped to [0, 1].
    Color4F startColor{1, 1, 1, 1};
    Color4F startColorVariance{0, 0, 0, 0};
    Color4F finishColor{1, 1, 1, 1};
    Color4F finishColorVariance{0, 0, 0, 0};

    // Degrees, as the node rotates (clockwise).
    float rotationStart = 0;
    float rotationStartVariance = 0;
    float rotationEnd = 0;
    float rotationEndVariance = 0;

    // GL blend factors, [0, 65535].
    int blendFuncSource = kGlSrcAlpha;
    int blendFuncDestination = kGlOneMinusSrcAlpha;
    // The picture to draw each particle with; embedded textureImageData is not used.
    std::string textureFileName;

    bool isAdditive() const { return blendFuncDestination == kGlOne; }
    bool operator==(const ParticleConfig&) const = default;
    // Particles per second: enough to keep maxParticles alive; 0 when particles
    // would not live at all, and lifespans under a microsecond count as one.
    float emissionRate() const;
};

// The config of a property list whose root (or the root <plist>'s first element)
// is a <dict>; nullopt when the text is not XML or holds no such dict.
std::optional<ParticleConfig> parseParticlePlist(std::string_view xml);

// Reads and parses a particle file. A missing, unreadable or malformed file gives
// a default config with maxParticles 0 (it emits nothing) and sets *ok to false.
// Particle files with an embedded texture are a few hundred kilobytes; a file
// larger than this is not a particle file and is not read.
constexpr std::size_t kMaxParticleFileBytes = 16u << 20;

ParticleConfig loadParticleFile(const std::filesystem::path& path, bool* ok = nullptr);

}  // namespace eng
