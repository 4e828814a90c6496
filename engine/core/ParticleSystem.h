// A particle system node: a particle file's emitter placed in the scene graph.
// Missing or malformed files give a system that emits nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Node.h"
#include "core/ParticleEmitter.h"
#include "render/Renderer.h"

namespace eng {

struct Texture;

// Particle files by name, parsed once, looked up under the asset root's
// particles/ folder and then the root itself. Counts names that resolve to no
// file, so tests can demand none.
class ParticleLibrary {
  public:
    using MissObserver = std::function<void(const std::string& name)>;
    // The config of `name`; nullptr when there is no such file. A file that is
    // there but malformed gives an empty config.
    const ParticleConfig* get(const std::string& name);
    const std::vector<std::string>& missingNames() const { return missing_; }
    void setMissObserver(MissObserver observer) { observer_ = std::move(observer); }

  private:
    std::map<std::string, std::unique_ptr<ParticleConfig>, std::less<>> configs_;
    std::vector<std::string> missing_;
    MissObserver observer_;
};

class ParticleSystem : public Node {
  public:
    static std::unique_ptr<ParticleSystem> create(const std::string& file);
    ParticleSystem(const std::string& file, const ParticleConfig& config);

    const std::string& file() const { return file_; }
    // Seconds of emission from the start of the system; negative = endless.
    void setDuration(float seconds) { emitter_.setDuration(seconds); }
    float duration() const { return emitter_.duration(); }
    void setPositionType(PositionType type) { emitter_.setPositionType(type); }
    PositionType positionType() const { return emitter_.positionType(); }
    void stopSystem() { emitter_.stop(); }
    void resetSystem() { emitter_.reset(); }
    bool isActive() const { return emitter_.isActive(); }
    size_t particleCount() const { return emitter_.particleCount(); }
    // Off by default: a finished burst stays in its parent.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    // Called once, just before an auto-removing system leaves its parent, so
    // whoever keeps a pointer to it can let go.
    void setOnRemoved(std::function<void(ParticleSystem&)> fn) { onRemoved_ = std::move(fn); }
    const ParticleEmitter& emitter() const { return emitter_; }

    void onEnter() override;
    void draw(Renderer& renderer, const AffineTransform& world, float opacity) override;

  private:
    void step(float dt);
    Vec2 sourceForType() const;

    std::string file_;
    ParticleEmitter emitter_;
    const Texture* texture_ = nullptr;
    std::vector<ParticleQuad> quads_;
    bool autoRemove_ = false;
    std::function<void(ParticleSystem&)> onRemoved_;
};

}  // namespace eng
