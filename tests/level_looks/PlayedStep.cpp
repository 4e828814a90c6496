/*
 * Replays a play script up to a chosen line and then reads back what the scene on screen shows.
 * The constructor copies the lines before the chosen one into a shorter script, tracks the finger,
 * cuts a finger move short and runs the result. The lookups and the pictures share no object with
 * it: they ask the Director for its running scene, so they make sense only after a step was built
 * and its error is empty.
 */
#include "PlayedStep.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "Script.h"
#include "ScriptInclude.h"
#include "core/AssetCatalog.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "looks/StandInLooks.h"
#include "scenes/ClinicCleaning.h"
#include "scenes/TonsilView.h"
#include "scenes/braces_view.h"
#include "scenes/brushing_view.h"
#include "scenes/root_canel.h"
#include "scenes/teeth_bonding.h"
#include "scenes/toung_clean.h"

namespace level_looks {

using namespace eng;

namespace {

bool isFingerLine(const script::Command& c) {
    return c.name == "drag" || c.name == "hold-drag" || c.name == "moves" || c.name == "move";
}

// Where the finger ends after a command that touches.
void followFinger(const script::Command& c, Vec2& finger) {
    const auto& v = c.numbers;
    // These lines carry their point in the first two numbers.
    if (c.name == "down" || c.name == "move" || c.name == "up" || c.name == "tap")
        finger = {static_cast<float>(v[0]), static_cast<float>(v[1])};
    // The other finger lines give the start first and the end in the third and fourth numbers.
    if (isFingerLine(c) && c.name != "move")
        finger = {static_cast<float>(v[2]), static_cast<float>(v[3])};
}

// Lines are matched as text with single spaces between the words, so "wait 1.2" does not match a
// line that says "wait 1.20".
std::string lineText(const script::Command& c) {
    std::string text = c.name;
    for (const std::string& a : c.args) text += " " + a;
    return text;
}

// A hidden ancestor hides the whole branch, so the walk goes up to the root.
bool shownAll(const Node* node) {
    for (; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

// The last one in drawing order wins: it is the one on top.
// In drawing order.
void findVisible(const Node* node, const std::string& picture, std::vector<const Sprite*>& found) {
    for (const Node* child : node->children()) {
        if (const auto* s = dynamic_cast<const Sprite*>(child);
            s && s->picture() == picture && shownAll(s))
            found.push_back(s);
        // A sprite is added before its descendants and its later siblings, which is why the back
        // of the list is the top-most.
        findVisible(child, picture, found);
    }
}

std::vector<const Sprite*> visibleSprites(const std::string& picture) {
    std::vector<const Sprite*> found;
    if (const Scene* scene = Director::instance().runningScene())
        findVisible(scene, picture, found);
    return found;
}

// Zero inside the box. For a box from 0 to 10 both ways, the point (13, 14) gives dx 3, dy 4 and
// distance 5.
float distanceToBox(const Rect& box, Vec2 p) {
    const float dx = std::max({box.minX() - p.x, 0.0f, p.x - box.maxX()});
    const float dy = std::max({box.minY() - p.y, 0.0f, p.y - box.maxY()});
    return std::hypot(dx, dy);
}

template <class SceneClass>
const Sprite* probeOf(const Node* layer) {
    const auto* scene = dynamic_cast<const SceneClass*>(layer);
    return scene ? scene->probe : nullptr;
}

}  // namespace

PlayedStep::PlayedStep(const std::string& scriptName, const std::string& atLine, int occurrence) {
    const std::string path = std::string(LEVEL_LOOKS_E2E_DIR) + "/" + scriptName;
    std::string text;
    if (!script::readScriptFile(path, text, error_)) return;
    // Includes are expanded before the search, so occurrences count across the included lines too.
    script::Script whole = script::withIncludes(script::parse(text), path);
    if (whole.error) {
        error_ = path + ": " + whole.error->message;
        return;
    }
    script::Script upTo;
    Vec2 finger;
    for (const script::Command& c : whole.commands) {
        // Only a matching line lowers the count. With occurrence 2 the first match leaves 1 and is
        // played like any other line; the second leaves 0 and stops the search.
        if (lineText(c) != atLine || --occurrence > 0) {
            upTo.commands.push_back(c);
            followFinger(c, finger);
            continue;
        }
        if (!isFingerLine(c)) {
            // Any other line is played, and the run stops after it.
            upTo.commands.push_back(c);
            // The finger stays where the earlier lines left it, and both points are equal, so no
            // last step is left to add.
            fingerAt_ = lastStep_ = finger;
            play(upTo, atLine);
            return;
        }
        script::Command held = c;
        const auto& v = c.numbers;
        if (c.name == "move") {
            // One jump: the finger first moves a point towards it, so that
            // the tool leaves its tray and follows the finger.
            fingerAt_ = {static_cast<float>(v[0]), static_cast<float>(v[1])};
            const Vec2 way = fingerAt_ - finger;
            // From (400, 672) to (400, 660) the way is 12 long and the finger stops at (400, 671).
            // The floor of 1 avoids a division by zero when the finger is already there.
            lastStep_ = finger + way * (1 / std::max(1.0f, way.length()));
            held.numbers = {lastStep_.x, lastStep_.y};
            upTo.commands.push_back(held);
        } else {
            // The same moves one short of the end, the finger kept down.
            const int steps = static_cast<int>(v[4]);
            const Vec2 from{static_cast<float>(v[0]), static_cast<float>(v[1])};
            fingerAt_ = {static_cast<float>(v[2]), static_cast<float>(v[3])};
            // Dropping one step keeps the others the same length: 0 to 100 in 10 steps becomes 0
            // to 90 in 9.
            lastStep_ = steps > 1 ? from + (fingerAt_ - from) * ((steps - 1.0f) / steps) : from;
            if (c.name == "drag") held.name = "hold-drag";
            held.numbers = {v[0], v[1], lastStep_.x, lastStep_.y, static_cast<double>(steps - 1)};
            // A single step has nothing before its end, so the line is left out altogether.
            if (steps > 1) upTo.commands.push_back(held);
        }
        play(upTo, atLine);
        return;
    }
    error_ = "no line '" + atLine + "' in " + scriptName;
}

void PlayedStep::play(const script::Script& upTo, const std::string& atLine) {
    quiet_ = std::fopen("/dev/null", "w");
    runner_ = std::make_unique<ScriptRunner>(quiet_, stderr);
    if (runner_->run(upTo) != 0) error_ = "the script failed before '" + atLine + "'";
}

PlayedStep::~PlayedStep() {
    // The runner was given this stream, so it goes first; left to member destruction, it would
    // outlive the open file.
    runner_.reset();
    if (quiet_) std::fclose(quiet_);
}

const Sprite* visibleSprite(const std::string& picture) {
    const std::vector<const Sprite*> found = visibleSprites(picture);
    return found.empty() ? nullptr : found.back();
}

const Sprite* visibleSpriteNear(const std::string& picture, Vec2 point) {
    const Sprite* nearest = nullptr;
    float best = 1e9f;
    for (const Sprite* s : visibleSprites(picture)) {
        const float d = distanceToBox(worldBox(*s), point);
        // On a tie the sprite drawn first stays, so of two boxes that both hold the point the
        // lower one is returned.
        if (d < best) {
            best = d;
            nearest = s;
        }
    }
    return nearest;
}

const Sprite* sceneProbe() {
    const Scene* scene = Director::instance().runningScene();
    if (!scene) return nullptr;
    // Only direct children of the scene are looked at.
    for (const Node* layer : scene->children()) {
        for (const Sprite* probe : {probeOf<teeth_bonding>(layer), probeOf<braces_view>(layer),
                                    probeOf<root_canel>(layer), probeOf<brushing_view>(layer),
                                    probeOf<toung_clean>(layer), probeOf<TonsilView>(layer),
                                    probeOf<ClinicCleaning>(layer)})
            if (probe) return probe;
    }
    return nullptr;
}

std::string testName(const char* what) {
    // GoogleTest takes only letters, digits and underscores in a parameter's name, and names must
    // differ within a suite.
    std::string name;
    for (const char* c = what; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

Rect worldBox(const Node& node) {
    const Size s = node.contentSize();
    return node.nodeToWorldTransform().apply(Rect{{0, 0}, s});
}

PaintedPicture::PaintedPicture(const Sprite& sprite) : sprite_(sprite) {
    // Made once, with the asset root of the first call, and shared by all later pictures.
    static const std::unique_ptr<PictureFill> fill =
        looks::standInLooks(Director::instance().assetCatalog().assetRoot(), nullptr);
    // The pixels are fixed here, but the sprite is held by reference and its transform read at
    // each query, so it must outlive this object.
    image_ = fill->paint(sprite.picture(), sprite.contentSize(), 1);
}

bool PaintedPicture::opaqueAt(Vec2 world, Vec2 shift) const {
    if (image_.empty()) return false;
    // Moving the point back by the shift equals moving the sprite forward by it.
    const Vec2 local = sprite_.worldToNodeTransform().apply(world - shift);
    const Size s = sprite_.contentSize();
    const int x = static_cast<int>(std::floor(local.x / s.width * image_.width));
    // Image rows run downwards: in a picture 100 high, local y 0.5 falls in row 99. Floor turns
    // -0.3 into -1, which is refused below; a plain cast would make it row 0.
    const int y = static_cast<int>(std::floor((1 - local.y / s.height) * image_.height));
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return false;
    return image_.pixels[(static_cast<size_t>(y) * image_.width + x) * 4 + 3] >= 128;
}

bool PaintedPicture::opaqueNear(Vec2 world, float radius, Vec2 shift) const {
    // Tries a grid one point apart, cut to a circle: radius 1 tests the centre and its four
    // neighbours.
    for (float dy = -radius; dy <= radius; dy += 1)
        for (float dx = -radius; dx <= radius; dx += 1)
            if (dx * dx + dy * dy <= radius * radius && opaqueAt(world + Vec2{dx, dy}, shift))
                return true;
    return false;
}

Vec2 PaintedPicture::fractionAt(Vec2 world, Vec2 shift) const {
    const Vec2 local = sprite_.worldToNodeTransform().apply(world - shift);
    const Size s = sprite_.contentSize();
    return {local.x / s.width, local.y / s.height};
}

std::optional<Rect> PaintedPicture::paintedBox() const {
    int x0 = image_.width, y0 = image_.height, x1 = -1, y1 = -1;
    for (int y = 0; y < image_.height; ++y)
        for (int x = 0; x < image_.width; ++x)
            if (image_.pixels[(static_cast<size_t>(y) * image_.width + x) * 4 + 3] >= 128) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // Also the way out for an empty image, before the divisions by its width and height.
    if (x1 < 0) return std::nullopt;
    const Size s = sprite_.contentSize();
    const float px = s.width / image_.width, py = s.height / image_.height;
    // Rows run downwards in the image, upwards in the node.
    const Rect local{x0 * px, (image_.height - 1 - y1) * py, (x1 - x0 + 1) * px,
                     (y1 - y0 + 1) * py};
    // With 10 rows and paint in rows 2 to 4, one pixel a point, the box starts at 10 - 1 - 4 = 5
    // and is 3 high, both end rows counted.
    return sprite_.nodeToWorldTransform().apply(local);
}

int PaintedPicture::opaqueIn(const Rect& world, Vec2 shift) const {
    int count = 0;
    // Samples sit at the middle of each point, so a side of 10 from 0 gives ten, 0.5 to 9.5.
    for (float y = world.origin.y + 0.5f; y < world.origin.y + world.size.height; y += 1)
        for (float x = world.origin.x + 0.5f; x < world.origin.x + world.size.width; x += 1)
            count += opaqueAt({x, y}, shift);
    return count;
}

}  // namespace level_looks
