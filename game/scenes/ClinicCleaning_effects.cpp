// The clinic room's effect functions.
#include "scenes/ClinicCleaning_effects.h"

#include "core/Action.h"
#include "core/Director.h"
#include "core/Random.h"
#include "scenes/SceneKit.h"

using namespace eng;

// Both targets are fixed at the call, before the delay, so call it on a node at rest: from 0.8 it
// swells to 0.9 and returns to 0.8, but called mid-swell at 0.85 it would settle at 0.85.
void scaleInOutEffect(Node* node, float delay, int times) {
    const float sx0 = node->scaleX();
    const float sy0 = node->scaleY();
    node->runAction(
        act::seq(act::delay(delay), act::repeat(act::seq(act::scaleTo(0.3f, sx0 + 0.1f, sy0 + 0.1f),
                                                         act::scaleTo(0.3f, sx0, sy0)),
                                                times)));
}

ParticleSystem* addParticle(const std::string& file, Node* parent, Vec2 position, int z) {
    if (file == "ToolApplyParticle.plist") kit::playSound("ParticleSound.mp3");
    auto system = ParticleSystem::create(file);
    system->setPosition(position);
    system->setPositionType(PositionType::Free);
    // The parent takes ownership; the caller gets a plain pointer for moving or hiding the emitter
    // later.
    return parent->add(std::move(system), z);
}

// Silent, since addParticle plays a sound for the tool burst's file name alone.
void particleComplete(Node* parent) {
    addParticle("Common_ShineStar.plist", parent, {384, 512}, 0);
}

void Appreciation() {
    static constexpr const char* kPraise[] = {
        "Amazing_kids.mp3", "i_like_u_kids.mp3",        "Awsome_kids.mp3", "yes_kids.mp3",
        "Nice_kids.mp3",    "you_are_so_amrt_kids.mp3", "hehehe.mp3",
    };
    kit::playSound("Change_Sound.mp3");
    // The 7 must match the length of kPraise: a larger number could read past its end, a smaller
    // one would leave the last clips unheard.
    kit::playSound(kPraise[Director::instance().random().nextMod(7)]);
}
