// Small builders the treatment scenes are written with: pictures placed at
// design points, the tool moves (trays sliding in and out with their sounds,
// tools flying home) and the hit tests of a dragged tool.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "core/Action.h"
#include "core/Math.h"
#include "core/Node.h"
#include "core/ParticleSystem.h"
#include "core/Sprite.h"
#include "scenes/FacePlaces.h"

namespace kit {

// A design point mapped to layer space, optionally with an unscaled offset in
// window units.
eng::Vec2 dp(float x, float y);
eng::Vec2 dp(eng::Vec2 designPoint);
eng::Vec2 dp(float x, float y, float dxWindow, float dyWindow);
eng::Vec2 dp(const Place& place);

// The chosen patient, 1 … 4; anything else shows patient 1.
int patient();
// `pattern` with its %d replaced by the chosen patient / by n.
std::string patientPicture(const char* pattern);
std::string numbered(const char* pattern, int n);

// A picture added to `parent` at `at` (already mapped), `scale` times the design scale.
eng::Sprite* addSprite(eng::Node& parent, const std::string& picture, eng::Vec2 at, float scale = 1,
                       int z = 0);
// The chosen patient in the chair, drawn from their brushing-pose pictures.
// Every scene seats them at its own places; a scene without lips has none.
struct PatientFace {
    eng::Sprite* eyeWhites = nullptr;
    eng::Sprite* eyeballs = nullptr;
    eng::Sprite* body = nullptr;
    eng::Sprite* eyebrows = nullptr;
    eng::Sprite* lips = nullptr;
    eng::Sprite* hair = nullptr;
};
// The face's parts added in drawing order: eye whites, eyeballs, body (whose
// eye holes show the eyes), brows, lips, and the hair last; `underHair` adds
// what a scene draws between the lips and the hair.
PatientFace addPatientFace(eng::Node& layer, const FacePlaces& at,
                           const std::function<void()>& underHair = {});

// The same node, now hidden: `hidden(addSprite(...))`.
template <class N>
N* hidden(N* node) {
    node->setVisible(false);
    return node;
}
// The same picture stretched with the window: x factor across, y factor up.
eng::Sprite* stretched(eng::Sprite* sprite);
// A particle file at a point in the parent's space, at scale 1.
eng::ParticleSystem* addParticles(eng::Node& parent, const std::string& file, eng::Vec2 at,
                                  float duration, int z);

void playSound(const char* file);
eng::ActionPtr sound(const char* file);
// A looping tool sound starts paused and plays only while the tool works;
// stopping it forgets the id, so a scene that goes stops only what still plays.
unsigned startPausedLoop(const char* file);
// A loop that plays from now on, for a tool that sounds the moment it is taken.
unsigned startLoop(const char* file);
void resumeLoop(unsigned id);
void stopLoop(unsigned& id);

// In 1 s from where the node is to `place` while growing to `scale` times
// the design scale: how a close-up opens out of its centre.
eng::ActionPtr growTo(eng::Vec2 place, float scale);
// Tools and trays fly with an ease-back-in-out move.
eng::ActionPtr flyTo(float seconds, eng::Vec2 to);
// A tray sliding into view plays "panel_come.mp3" as it starts...
eng::ActionPtr trayIn(float wait, float seconds, eng::Vec2 home);
// ...and one sliding away plays "tool_fly_back.mp3".
eng::ActionPtr trayOut(float seconds, eng::Vec2 to);
// A tool let go before it lands: "return_tool.mp3", the tool flies home in
// 0.5 s and hides there, and its tray place, if it has one, shows as it lands.
void sendHome(eng::Sprite& tool, eng::Vec2 home, eng::Sprite* trayPlace = nullptr);
// Turning to a and b in turn, `times` times, `each` seconds a turn.
eng::ActionPtr rock(int times, float a, float b, float each);
// Rings turn for ever: two full turns every two seconds.
void spinForever(eng::Node& ring);

// Tool on a string: the probe at the touch point plus the tool's tip, a
// design offset with each axis scaled by its own factor.
eng::Vec2 probeAt(eng::Vec2 touch, eng::Vec2 tip);
bool boxHoldsAny(const eng::Node& node, std::initializer_list<eng::Vec2> designPoints);
bool boxesMeet(const eng::Node& a, const eng::Node& b);

}  // namespace kit
