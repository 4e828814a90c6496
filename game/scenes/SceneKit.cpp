// Builders shared by the treatment scenes.
#include "scenes/SceneKit.h"

#include <cstdio>

#include "core/AudioEngine.h"
#include "core/Director.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"

using namespace eng;

namespace kit {

Vec2 dp(float x, float y) {
    return design::point(x, y);
}

Vec2 dp(Vec2 designPoint) {
    return design::point(designPoint.x, designPoint.y);
}

Vec2 dp(float x, float y, float dxWindow, float dyWindow) {
    return design::point(x, y, dxWindow, dyWindow);
}

Vec2 dp(const Place& place) {
    return design::point(place.at.x, place.at.y, place.windowOffset.x, place.windowOffset.y);
}

int patient() {
    // The result stays within 1 to 4 whatever the global holds (0 or 5 both give 1), so callers
    // may index a four-entry table with it minus one, as the tonsil scene does for the hair.
    return charactermanage >= 1 && charactermanage <= 4 ? charactermanage : 1;
}

std::string numbered(const char* pattern, int n) {
    // Names longer than 127 characters are cut short, and the pattern must hold a single int
    // conversion to match the one argument.
    char name[128];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

std::string patientPicture(const char* pattern) {
    return numbered(pattern, patient());
}

Sprite* addSprite(Node& parent, const std::string& picture, Vec2 at, float scale, int z) {
    Sprite* s = parent.add(Sprite::create(picture), z);
    s->setPosition(at);
    s->setScale(scale * design::scale());
    return s;
}

PatientFace addPatientFace(Node& layer, const FacePlaces& at,
                           const std::function<void()>& underHair) {
    PatientFace face;
    face.eyeWhites =
        addSprite(layer, patientPicture("ch_%d_brushing_Eye-White-Party.png"), dp(at.eyeWhites));
    face.eyeballs =
        addSprite(layer, patientPicture("ch_%d_brushing_Eye-Ball.png"), dp(at.eyeballs));
    face.body = addSprite(layer, patientPicture("ch_%d_brushing_Character.png"), dp(at.body));
    face.eyebrows =
        addSprite(layer, patientPicture("ch_%d_brushing_Eye-Brow.png"), dp(at.eyebrows));
    if (at.lips)
        face.lips = addSprite(layer, patientPicture("ch_%d_brushing_Lips.png"), dp(*at.lips));
    // An empty std::function throws when called, so the default argument has to be tested first.
    if (underHair) underHair();
    face.hair = addSprite(layer, patientPicture("ch_%d_brushing_Hair.png"), dp(at.hair));
    return face;
}

Sprite* stretched(Sprite* sprite) {
    // This replaces the uniform scale addSprite set instead of multiplying it, so a scale passed
    // there is lost.
    sprite->setScale(design::xFactor(), design::yFactor());
    return sprite;
}

ParticleSystem* addParticles(Node& parent, const std::string& file, Vec2 at, float duration,
                             int z) {
    auto system = ParticleSystem::create(file);
    system->setPosition(at);
    system->setDuration(duration);
    // The move hands the system to the parent, so position and duration are set beforehand and
    // callers get only a borrowed pointer.
    return parent.add(std::move(system), z);
}

void playSound(const char* file) {
    Director::instance().audio().playEffect(file);
}

ActionPtr sound(const char* file) {
    // Only the pointer is captured, so the text must outlive the action; string literals do.
    return act::call([file] { playSound(file); });
}

unsigned startPausedLoop(const char* file) {
    AudioEngine& audio = Director::instance().audio();
    const unsigned id = audio.playEffect(file, true);
    audio.pauseEffect(id);
    return id;
}

unsigned startLoop(const char* file) {
    return Director::instance().audio().playEffect(file, true);
}

void resumeLoop(unsigned id) {
    // Id 0 means no loop, so a resume after stopLoop does nothing.
    if (id != 0) Director::instance().audio().resumeEffect(id);
}

void stopLoop(unsigned& id) {
    if (id != 0) Director::instance().audio().stopEffect(id);
    // The id is the caller's own variable, so clearing it makes a second stop harmless, such as
    // one from a scene's destructor.
    id = 0;
}

ActionPtr growTo(Vec2 place, float scale) {
    return act::spawn(act::moveTo(1.0f, place), act::scaleTo(1.0f, scale * design::scale()));
}

ActionPtr flyTo(float seconds, Vec2 to) {
    return act::easeBackInOut(act::moveTo(seconds, to));
}

ActionPtr trayIn(float wait, float seconds, Vec2 home) {
    // The whole takes wait + seconds: a wait of 2.5 and a flight of 1 land the tray at 3.5 s.
    return act::seq(act::delay(wait), sound("panel_come.mp3"), flyTo(seconds, home));
}

ActionPtr trayOut(float seconds, Vec2 to) {
    return act::seq(sound("tool_fly_back.mp3"), flyTo(seconds, to));
}

void sendHome(Sprite& tool, Vec2 home, Sprite* trayPlace) {
    playSound("return_tool.mp3");
    tool.runAction(act::seq(flyTo(0.5f, home), act::hide()));
    // Nothing but the equal 0.5 s keeps this in step with the tool's flight, so change both
    // together.
    if (trayPlace) trayPlace->runAction(act::seq(act::delay(0.5f), act::show()));
}

ActionPtr rock(int times, float a, float b, float each) {
    // Both angles are absolute, so the node ends at b; 3 times at 0.1 s each lasts 0.6 s.
    return act::repeat(act::seq(act::rotateTo(each, a), act::rotateTo(each, b)), times);
}

void spinForever(Node& ring) {
    // A rotate-to 720° would be no turn at all from 0°; turn by it instead.
    ring.runAction(act::repeatForever(act::rotateBy(2.0f, 720)));
}

Vec2 probeAt(Vec2 touch, Vec2 tip) {
    // With factors 1.5 and 2, a tip of {10, -20} moves the probe by {15, -40}.
    return touch + Vec2{tip.x * design::xFactor(), tip.y * design::yFactor()};
}

bool boxHoldsAny(const Node& node, std::initializer_list<Vec2> designPoints) {
    const Rect box = node.boundingBox();
    for (Vec2 p : designPoints)
        if (box.contains(dp(p.x, p.y))) return true;
    return false;
}

bool boxesMeet(const Node& a, const Node& b) {
    // Neither box is converted here, so both must already be in the same space.
    return a.boundingBox().intersects(b.boundingBox());
}

}  // namespace kit
