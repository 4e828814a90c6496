// Particle system nodes and the particle file library.
#include "core/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "core/AssetCatalog.h"
#include "core/Director.h"
#include "core/Random.h"
#include "core/TextureCache.h"

namespace eng {

// The result is cached even when it is nullptr, so a missing name is searched for and reported to
// the observer only on its first lookup. The pointer stays valid while the library keeps its
// entry, because the map owns each config through a unique_ptr.
const ParticleConfig* ParticleLibrary::get(const std::string& name) {
    if (auto it = configs_.find(name); it != configs_.end()) return it->second.get();
    const AssetCatalog& catalog = Director::instance().assetCatalog();
    auto path = catalog.resolveFile("particles/" + name);
    if (!path) path = catalog.resolveFile(name);
    std::unique_ptr<ParticleConfig> config;
    if (path) {
        config = std::make_unique<ParticleConfig>(loadParticleFile(*path));
    } else if (std::find(missing_.begin(), missing_.end(), name) == missing_.end()) {
        missing_.push_back(name);
        if (observer_) observer_(name);
    }
    // Taken before the move below, which leaves config null.
    const ParticleConfig* raw = config.get();
    configs_.emplace(name, std::move(config));
    return raw;
}

// A missing file falls back to one shared empty config; the emitter takes its config by value, so
// systems share no state through it.
std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    static const ParticleConfig empty{};
    const ParticleConfig* config = Director::instance().particles().get(file);
    return std::make_unique<ParticleSystem>(file, config ? *config : empty);
}

ParticleSystem::ParticleSystem(const std::string& file, const ParticleConfig& config)
    : file_(file), emitter_(config, [] { return Director::instance().random().next(); }) {
    // The designer's emitter position is where the system starts.
    setPosition(config.sourcePosition);
    setAnchorPoint({0, 0});
    if (!config.textureFileName.empty())
        texture_ = Director::instance().textureCache().get(config.textureFileName);
}

// A node can enter the scene more than once; a second schedule would advance the emitter twice a
// frame.
void ParticleSystem::onEnter() {
    Node::onEnter();
    if (!isScheduled("particles")) schedule("particles", [this](float dt) { step(dt); });
}

Vec2 ParticleSystem::sourceForType() const {
    switch (emitter_.positionType()) {
        case PositionType::Free:
            return convertToWorldSpace({0, 0});
        case PositionType::Relative:
            return position();
        case PositionType::Grouped:
            break;
    }
    return {0, 0};
}

// The source is set before the update so that particles born in this step start from where the
// node is now.
void ParticleSystem::step(float dt) {
    emitter_.setSourcePosition(sourceForType());
    emitter_.update(dt);
    if (!autoRemove_ || !emitter_.isFinished()) return;
    // Cleared before the callback so that the removal is announced once.
    autoRemove_ = false;
    if (onRemoved_) onRemoved_(*this);
    // Must stay last: leaving the parent can destroy this node, so no member may be touched
    // afterwards.
    removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& world, float opacity) {
    if (emitter_.particleCount() == 0) return;
    // Free particles are already in world space; relative ones live in the
    // parent's space, grouped ones in the system's own.
    AffineTransform toWorld = AffineTransform::identity();
    if (emitter_.positionType() == PositionType::Grouped) {
        toWorld = world;
    } else if (emitter_.positionType() == PositionType::Relative) {
        // world is the parent's transform times this node's own, so multiplying by the inverse of
        // the latter leaves the parent's transform.
        toWorld = world * nodeToParentTransform().inverted();
    }
    // Free particles skip the transform for their positions, yet their size still follows the
    // node's scale.
    const AffineTransform& scaleSource =
        emitter_.positionType() == PositionType::Free ? world : toWorld;
    // The square root of the determinant is the geometric mean of the two axis scales: 2 by 8
    // gives 16, so sizes grow by 4. The absolute value keeps mirrored nodes, whose determinant is
    // negative, from giving NaN.
    const float sizeScale =
        std::sqrt(std::fabs(scaleSource.a * scaleSource.d - scaleSource.b * scaleSource.c));
    quads_.clear();
    for (const Particle& p : emitter_.particles()) {
        Color4F c = p.color;
        c.a *= opacity;
        quads_.push_back(
            {toWorld.apply(emitter_.drawPosition(p)), p.size * sizeScale, p.rotation, c.toBytes()});
    }
    if (texture_) readyToDraw(*texture_);
    renderer.drawParticles(texture_, quads_.data(), static_cast<int>(quads_.size()),
                           emitter_.config().isAdditive() ? BlendMode::Additive : BlendMode::Alpha);
}

}  // namespace eng
