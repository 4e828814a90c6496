// The clinic room's own little effects: the pulse that tells a child what
// to pick up, the bursts, the shine of a finished step and the kids' praise.
#pragma once

#include <string>

#include "core/Math.h"
#include "core/Node.h"
#include "core/ParticleSystem.h"

// From the node's scale when called: after `delay` seconds, `times` times a
// swell of 0.1 and back, 0.3 s each way.
void scaleInOutEffect(eng::Node* node, float delay, int times);
// A particle file at a window position; its particles stay where they were
// born when the emitter moves. The tool burst comes with its own sound.
eng::ParticleSystem* addParticle(const std::string& file, eng::Node* parent, eng::Vec2 position,
                                 int z);
// The shine over the whole room when a step is finished.
void particleComplete(eng::Node* parent);
// "Change_Sound.mp3" and one of seven kids' praises.
void Appreciation();
