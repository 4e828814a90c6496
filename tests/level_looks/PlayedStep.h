// A level played by its own play script up to the moment a tool meets its
// target, the finger still down, with the painted stand-in pictures of what
// is on screen then read back.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Script.h"
#include "ScriptRunner.h"
#include "core/Math.h"
#include "core/PictureFill.h"
#include "core/Sprite.h"

namespace level_looks {

// Runs `scriptName` (a play script of tests/e2e, with its includes) up to the
// `occurrence`-th line that reads `atLine`. A drag there is held one move
// short of its end; a hold-drag, moves or move line is played the same way
// (a single move stops a point after it starts); any other line is played
// and the run stops after it. The
// finger's last step, from `lastStep` to `fingerAt`, is left for the checks
// to add: the tool follows the finger, so they move what follows it by that.
class PlayedStep {
  public:
    PlayedStep(const std::string& scriptName, const std::string& atLine, int occurrence = 1);
    ~PlayedStep();
    PlayedStep(const PlayedStep&) = delete;
    PlayedStep& operator=(const PlayedStep&) = delete;

    // Why the script could not be played to the line; empty when it was.
    const std::string& error() const { return error_; }
    eng::Vec2 fingerAt() const { return fingerAt_; }
    eng::Vec2 lastStep() const { return lastStep_; }

  private:
    void play(const script::Script& upTo, const std::string& atLine);

    std::unique_ptr<ScriptRunner> runner_;
    std::FILE* quiet_ = nullptr;
    std::string error_;
    eng::Vec2 fingerAt_, lastStep_;
};

// The top-most visible sprite (the last in drawing order) of the running scene that
// shows `picture`, or null.
const eng::Sprite* visibleSprite(const std::string& picture);
// Of the visible sprites showing `picture`, the one whose box is nearest to
// `point` (design points on the screen), or null.
const eng::Sprite* visibleSpriteNear(const std::string& picture, eng::Vec2 point);
// The running treatment scene's hit probe, or null for a scene without one.
const eng::Sprite* sceneProbe();

// A sprite's stand-in picture as the game paints it, one pixel a point.
class PaintedPicture {
  public:
    explicit PaintedPicture(const eng::Sprite& sprite);
    // Whether the picture is opaque at a point of the world (the screen in
    // design points), as the sprite stands now moved by `shift`.
    bool opaqueAt(eng::Vec2 world, eng::Vec2 shift = {}) const;
    // Whether anything of it is painted within `radius` points of a point.
    bool opaqueNear(eng::Vec2 world, float radius, eng::Vec2 shift = {}) const;
    // Opaque pixels of the picture inside a world rectangle, sampled a point
    // apart.
    int opaqueIn(const eng::Rect& world, eng::Vec2 shift = {}) const;
    // The box of what is painted (its opaque pixels) on the screen, or none
    // for a picture painted all transparent.
    std::optional<eng::Rect> paintedBox() const;
    // A world point as fractions of the picture from its bottom-left corner.
    eng::Vec2 fractionAt(eng::Vec2 world, eng::Vec2 shift = {}) const;
    bool empty() const { return image_.empty(); }

  private:
    const eng::Sprite& sprite_;
    eng::RgbaImage image_;
};

// A test's name made of what a table row says ("level 1 lamp": level_1_lamp).
std::string testName(const char* what);

// A sprite's box in world space.
eng::Rect worldBox(const eng::Node& node);

}  // namespace level_looks
