// The headless script runner.
#include "ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "AdHost.h"
#include "ScriptInclude.h"
#include "core/AudioEngine.h"
#include "core/Director.h"
#include "core/MemoryKeyValueStore.h"
#include "core/ParticleSystem.h"
#include "core/Random.h"
#include "core/Scene.h"
#include "core/Sprite.h"
#include "core/TextureCache.h"
#include "render/Renderer.h"
#include "shell/AppDelegate.h"
#include "shell/DesignSpace.h"
#include "shell/GameState.h"
#include "shell/Screens.h"

using namespace eng;
using script::Command;

namespace {
// Script times are given in seconds and turned into ticks by multiplying by 60, so this step and
// the 60.0 factors in execute must change together.
constexpr float kTick = 1.0f / 60.0f;

// Writes out only when it returns true. "1" and "0" are also valid integers, so a caller that
// accepts both kinds has to decide which parser goes first.
bool parseBool(const std::string& v, bool& out) {
    if (v == "true" || v == "1") return out = true, true;
    if (v == "false" || v == "0") return out = false, true;
    return false;
}

// Without exceptions: the web build has none to catch.
bool parseInt(const std::string& v, int& out) {
    // from_chars accepts a minus but no plus, so one leading plus is stepped over: "+5" gives 5.
    // "+-5" keeps its plus and is refused, as is a lone "+".
    const char* end = v.data() + v.size();
    const char* first = v.data() + (v.size() > 1 && v[0] == '+' && v[1] != '-' ? 1 : 0);
    int n = 0;
    const auto [ptr, ec] = std::from_chars(first, end, n);
    // The whole word has to be used up: "12x" stops at the x and fails, and so do an empty word
    // and a number too large for int. In all these cases out keeps its old value.
    if (ec != std::errc() || ptr != end || first == end) return false;
    out = n;
    return true;
}

// The casts run from first to last and a later match replaces the label, so a node that is none of
// the three types stays "Node". Children follow their parent with two more blanks of indent: depth
// 2 prints after four blanks.
void dumpNode(std::FILE* out, const Node* n, int depth) {
    std::string label = "Node";
    if (auto* s = dynamic_cast<const Scene*>(n)) label = "Scene " + s->className();
    if (auto* s = dynamic_cast<const Sprite*>(n)) label = "Sprite " + s->picture();
    if (auto* p = dynamic_cast<const ParticleSystem*>(n)) label = "Particles " + p->file();
    std::fprintf(out, "%*s%s pos=(%.1f,%.1f) scale=(%.3f,%.3f) z=%d opacity=%d %s\n", depth * 2, "",
                 label.c_str(), n->position().x, n->position().y, n->scaleX(), n->scaleY(),
                 n->localZOrder(), n->opacity(), n->isVisible() ? "visible" : "hidden");
    for (const Node* c : n->children()) dumpNode(out, c, depth + 1);
}

// The node itself counts, so a scene without children gives 1.
size_t countNodes(const Node* n) {
    size_t count = 1;
    for (const Node* c : n->children()) count += countNodes(c);
    return count;
}

// When several sprites show the same picture, the first in the order collectInDrawOrder returns is
// taken, and expectNode checks that one alone.
const Sprite* findSprite(Node* root, const std::string& picture) {
    std::vector<Node*> order;
    collectInDrawOrder(root, order);
    for (Node* n : order)
        if (auto* s = dynamic_cast<Sprite*>(n); s && s->picture() == picture) return s;
    return nullptr;
}
}  // namespace

ScriptRunner::ScriptRunner(std::FILE* out, std::FILE* err) : err_(err), trace_(out) {
    // Without the list every sound counts as missing unless its file is there.
    soundList_.loadFile(SoundList::defaultFile());
}

// The Director and adhost were given callbacks that capture this runner. Members such as trace_
// are destroyed only after this body, so whatever is reported during the teardown still has a
// trace to go to.
ScriptRunner::~ScriptRunner() {
    Director::instance().reset();
    app_.reset();
    adhost::uninstall();
    resetGameState();
}

// Only prints the message with its place in the script. The caller must also return
// Outcome::Error, or the script plays on.
void ScriptRunner::fail(const Command& c, const std::string& message) {
    std::fprintf(err_, "%s: %s\n", script::where(c.line, c.file).c_str(), message.c_str());
}

// Builds the game's surroundings from the settings gathered so far: seed, screen size, presets and
// ad options. They are read here, during boot, which is why execute refuses most of them once the
// game has started.
void ScriptRunner::prepareEngine() {
    Director& d = Director::instance();
    d.reset();
    resetGameState();
    d.random().seed(seed_);
    d.setFrameSize({static_cast<float>(screenW_), static_cast<float>(screenH_)});

    std::unique_ptr<SilentAudioEngine> audio;
    if (audioFactory_) {
        audio = audioFactory_();
    } else {
        auto recording = std::make_unique<RecordingAudioEngine>();
        // Stays null when a host supplies the sound engine, and tick then has no recorded calls to
        // clear.
        recording_ = recording.get();
        audio = std::move(recording);
    }
    // Effects are noted for `expect sound` and every call is traced; the name check comes after
    // the trace line, so a "missing sound" line follows the call that asked for it.
    audio->setObserver([this](const AudioCall& call) {
        if (call.kind == AudioCall::Kind::EffectPlay) soundsSinceCheck_.insert(call.file);
        trace_.event(traceLine(call));
        if (call.kind == AudioCall::Kind::EffectPlay || call.kind == AudioCall::Kind::MusicPlay)
            checkSoundName(call.file);
    });
    // The Director takes ownership on the next line, so the plain pointer for expect's loop count
    // has to be taken before the move.
    audio_ = audio.get();
    d.setAudioEngine(std::move(audio));

    std::unique_ptr<KeyValueStore> store;
    if (storeFactory_) {
        store = storeFactory_();
    } else {
        auto memory = std::make_unique<MemoryKeyValueStore>();
        // Integers are tried first, so a preset of 1 is stored as an integer and only the words
        // true and false become booleans. checkPresets uses the same order and must keep to it.
        for (const auto& [key, value] : presets_) {
            bool b = false;
            int i = 0;
            if (parseInt(value, i))
                memory->setInteger(key, i);
            else if (parseBool(value, b))
                memory->setBool(key, b);
        }
        store = std::move(memory);
    }
    // Attached after the presets are written, so those writes leave no "store" lines in the trace.
    store->setWriteObserver([this](const std::string& key, const std::string& value) {
        trace_.event("store " + key + "=" + value);
    });
    d.setKeyValueStore(std::move(store));

    trace_.observeScenesAndMisses();
    // Only raises a flag: the tick under way runs to its end, and advance sees exited_ before it
    // would spend another.
    d.setEndHandler([this] {
        trace_.event("exit");
        exited_ = true;
    });
    if (rendererFactory_) d.setRenderer(rendererFactory_());

    adhost::install(adOptions_, [this](const std::string& line) { trace_.event("ad " + line); });
}

// A sound neither in the game's sound list nor on disk is reported once.
void ScriptRunner::checkSoundName(const std::string& name) {
    // Names already reported are kept in missingSounds_, so a sound played every frame adds one
    // line to the trace, not hundreds.
    if (soundList_.contains(name) || missingSounds_.contains(name)) return;
    const AssetCatalog& catalog = Director::instance().assetCatalog();
    if (catalog.resolveFile("sounds/" + name) || catalog.resolveFile(name)) return;
    missingSounds_.insert(name);
    trace_.event("missing sound " + name);
}

// A host's own store is not preset: what it kept from an earlier run must
// be what the script's presets say.
ScriptRunner::Outcome ScriptRunner::checkPresets() {
    // The runner's own memory store was filled from the presets in prepareEngine, so there is
    // nothing to compare.
    if (!storeFactory_) return Outcome::Next;
    const KeyValueStore& store = Director::instance().store();
    Outcome outcome = Outcome::Next;
    for (const auto& [key, value] : presets_) {
        int i = 0;
        bool b = false;
        std::string kept;
        if (parseInt(value, i)) {
            // The fallback is chosen to differ from the wanted value, so a key the store lacks
            // cannot pass by accident. For a preset of 0 the fallback is 1, and a missing key is
            // reported as "kept 1". The boolean check below passes !b for the same reason.
            const int have = store.getInteger(key, i == 0 ? 1 : 0);
            if (have != i) kept = std::to_string(have);
        } else if (parseBool(value, b) && store.getBool(key, !b) != b) {
            kept = b ? "false" : "true";
        }
        if (kept.empty()) {
            trace_.event("expect ok store " + key + "=" + value);
        } else {
            trace_.event("expect FAIL store " + key + "=" + value + " (kept " + kept + ")");
            // The loop goes on after a mismatch, so one run lists every preset that differs.
            outcome = Outcome::Failed;
        }
    }
    return outcome;
}

// The early sets come after launch because prepareEngine resets the game state and would wipe
// them. Their results can be ignored: execute saved only commands that setVariable had already
// accepted.
void ScriptRunner::boot(bool withSplash) {
    prepareEngine();
    app_ = std::make_unique<AppDelegate>();
    app_->launch(withSplash);
    for (const Command& c : earlySets_) setVariable(c);
    started_ = true;
}

// The runner's clock moves first, so anything that reads ticks_ during the frame sees the new
// count. The ad host is pumped once the frame is done.
void ScriptRunner::tick() {
    ++ticks_;
    Director::instance().tick(kTick);
    // Every call has been traced as it came; keeping them would grow without end.
    if (recording_) recording_->clearCalls();
    adhost::pump();
}

// Taps, drags, holds, stray moves, back keys and pauses at random, over the
// whole design space and a little beyond each edge, until the game's clock
// reaches `until`: one of them a call, the time it takes left for later.
ScriptRunner::Outcome ScriptRunner::randomBurst(uint32_t kind, long long until) {
    // The time limit is tested between bursts, not inside one, so a burst begun just before
    // `until` still plays to its end. A long hold can run up to 180 ticks past it.
    if (exited_ || ticks_ >= until) return Outcome::Next;
    Random& pick = *randomPick_;
    auto point = [&pick](double& x, double& y) {
        // Spans 80 units beyond each edge: a draw of 0 gives -80, and draws near 1 approach kWidth
        // + 80.
        x = -80.0 + pick.nextFloat01() * (design::kWidth + 160.0);
        y = -80.0 + pick.nextFloat01() * (design::kHeight + 160.0);
    };
    // What this burst leaves for later runs before the next burst.
    std::deque<Pending> burst;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    // The point is drawn before the kind is looked at, so back keys and pauses use up these two
    // numbers as well. Moving the call would change what a given seed plays.
    point(x, y);
    // With kind drawn from 0 to 99, the bounds give 40 taps, 20 drags, 12 holds, 12 stray moves, 4
    // back keys and 12 pauses in a hundred.
    if (kind < 40) {
        touch(0, x, y);
        burst.push_back(steps(1, [this, x, y] { return touch(2, x, y), Outcome::Next; }));
    } else if (kind < 60) {
        point(x2, y2);
        const int steps = 1 + static_cast<int>(pick.nextMod(40));
        touch(0, x, y);
        burst.push_back(moveAlong(x, y, x2, y2, steps));
        // The class name is needed because the local `steps` hides the method. With zero ticks the
        // finger lifts right after the last move, in the same tick.
        burst.push_back(
            ScriptRunner::steps(0, [this, x2, y2] { return touch(2, x2, y2), Outcome::Next; }));
    } else if (kind < 72) {
        touch(0, x, y);
        // Between 1 and 180 ticks, so at most three seconds.
        const long long held = 1 + pick.nextMod(180);
        burst.push_back(steps(held, [this, x, y] { return touch(2, x, y), Outcome::Next; }));
    } else if (kind < 84) {
        // Moves and an end that no press began.
        const int n = 1 + static_cast<int>(pick.nextMod(8));
        point(x, y);
        touch(1, x, y);
        // The first move was made at once, so n - 1 remain, a tick apart. They test exited_
        // because advance still runs queued actions after the game has ended, without any time
        // passing between them.
        for (int i = 1; i < n; ++i) {
            point(x, y);
            burst.push_back(steps(1, [this, x, y] {
                if (!exited_) touch(1, x, y);
                return Outcome::Next;
            }));
        }
        // Drawn now and handed to the action, so all of this burst's random numbers are taken
        // before any of it plays out.
        const bool ends = pick.nextMod(2) == 0;
        burst.push_back(steps(1, [this, ends, x, y] {
            if (ends) touch(2, x, y);
            return Outcome::Next;
        }));
    } else if (kind < 88) {
        pressBack();
        burst.push_back(steps(1));
    } else {
        burst.push_back(steps(1 + static_cast<long long>(pick.nextMod(120))));
    }
    // The next burst starts from here when advance runs this entry, after the current call has
    // returned, so a long random-input does not deepen the call stack.
    burst.push_back(steps(0, [this, until] {
        return exited_ || ticks_ >= until ? Outcome::Next
                                          : randomBurst(randomPick_->nextMod(100), until);
    }));
    // Placed at the front in their own order, so the burst finishes before anything else that may
    // be queued.
    pending_.insert(pending_.begin(), burst.begin(), burst.end());
    return Outcome::Next;
}

// The phase is 0 for a press, 1 for a move and 2 for a lift. It is cast straight to TouchPhase, so
// the enum's values must stay in step with these numbers.
void ScriptRunner::touch(int phase, double x, double y) {
    Director::instance().touch(static_cast<TouchPhase>(phase),
                               {static_cast<float>(x), static_cast<float>(y)});
}

ScriptRunner::Pending ScriptRunner::moveAlong(double x, double y, double x2, double y2, int steps) {
    Pending moving = ScriptRunner::steps(steps);
    moving.afterTick = [this, x, y, x2, y2, steps](long long i) {
        // The step count i starts at 1 and ends at `steps`, so the start point is not repeated and
        // the last move lands exactly on the end. From 0 to 100 in 4 steps gives 25, 50, 75 and
        // 100. With zero steps this is not called, so nothing is divided by zero.
        const double t = static_cast<double>(i) / steps;
        touch(1, x + (x2 - x) * t, y + (y2 - y) * t);
    };
    return moving;
}

void ScriptRunner::pressBack() {
    Director::instance().key(KeyCode::Back, true);
    Director::instance().key(KeyCode::Back, false);
}

// Writes to the trace's stream directly, not as events, and prints nothing when no scene is
// running.
void ScriptRunner::dump() {
    Scene* s = Director::instance().runningScene();
    if (s) dumpNode(trace_.stream(), s, 0);
}

// Each value is parsed inside its name's condition, so a known name with a bad value falls through
// to the same error as an unknown name: LEVELNO with "abc" ends in the last branch.
ScriptRunner::Outcome ScriptRunner::setVariable(const Command& c) {
    const std::string& name = c.args[0];
    const std::string& value = c.args[1];
    int i = 0;
    bool b = false;
    if (name == "LEVELNO" && parseInt(value, i))
        LEVELNO = i;
    else if (name == "charactermanage" && parseInt(value, i))
        charactermanage = i;
    else if (name == "paste_extern" && parseInt(value, i))
        paste_extern = i;
    else if (name == "open_check" && parseInt(value, i))
        open_check = i;
    else if (name == "LockManage" && parseBool(value, b))
        LockManage = b;
    else if (name == "RateUsManage" && parseBool(value, b))
        RateUsManage = b;
    else {
        fail(c, "cannot set " + script::shown(name) + " to '" + script::shown(value) + "'");
        return Outcome::Error;
    }
    return Outcome::Next;
}

ScriptRunner::Outcome ScriptRunner::expectNode(const Command& c) {
    const std::string& picture = c.args[1];
    // Repeats the conditions word for word, so a trace line shows what was asked for whether it
    // passed or failed.
    std::string want = "node " + picture;
    for (size_t i = 2; i < c.args.size(); ++i) want += " " + c.args[i];
    Scene* scene = Director::instance().runningScene();
    const Sprite* s = scene ? findSprite(scene, picture) : nullptr;
    std::string problem;
    if (!s) problem = "no such sprite";
    size_t value = 0;  // the next of the values the parser read into c.numbers
    // Conditions are checked from left to right and the first that fails ends the loop, so one
    // problem is reported. A missing sprite skips the loop altogether.
    for (size_t i = 2; s && problem.empty() && i < c.args.size(); ++i) {
        const std::string& w = c.args[i];
        if (w == "visible" && !s->isVisible()) problem = "it is hidden";
        if (w == "hidden" && s->isVisible()) problem = "it is visible";
        if (w == "at") {
            const double x = c.numbers[value++];
            const double y = c.numbers[value++];
            // Steps over the two coordinates so they are not read as conditions. For "at 10 20
            // opacity 255" the numbers are 10, 20 and 255: `at` takes the first two and leaves
            // `value` on the third for `opacity`.
            i += 2;
            // Half a unit of slack each way: an expected x of 100 accepts 99.5 to 100.5.
            if (std::fabs(s->position().x - x) > 0.5 || std::fabs(s->position().y - y) > 0.5) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "it is at %.1f %.1f", s->position().x,
                              s->position().y);
                problem = buf;
            }
        }
        if (w == "opacity") {
            const int o = static_cast<int>(c.numbers[value++]);
            ++i;
            if (s->opacity() != o) problem = "its opacity is " + std::to_string(s->opacity());
        }
    }
    if (!problem.empty()) {
        trace_.event("expect FAIL " + want + " (" + problem + ")");
        return Outcome::Failed;
    }
    trace_.event("expect ok " + want);
    return Outcome::Next;
}

ScriptRunner::Outcome ScriptRunner::expect(const Command& c) {
    const std::string& what = c.args[0];
    if (what == "node") return expectNode(c);
    const std::string& name = c.args[1];
    std::string problem;
    if (what == "loops" || what == "stack") {
        // The looping effects still alive (playing or paused), or the scenes
        // on the stack: what a level left behind would add to.
        const size_t want = static_cast<size_t>(c.numbers[0]);
        const size_t have = what == "loops" ? (audio_ ? audio_->activeEffectCount() : 0)
                                            : Director::instance().sceneStackDepth();
        if (have != want) problem = std::to_string(have);
    } else if (what == "scene") {
        Scene* s = Director::instance().runningScene();
        const std::string running = s ? s->className() : "none";
        if (running != name) problem = "running " + running;
    } else {
        const bool played = soundsSinceCheck_.contains(name);
        // Cleared whether or not the check passes, and for all names at once. If two effects
        // played, expecting the first uses up the second as well, so a following check needs a new
        // play.
        soundsSinceCheck_.clear();
        if (!played) problem = "not played";
    }
    if (!problem.empty()) {
        trace_.event("expect FAIL " + what + " " + name + " (" + problem + ")");
        return Outcome::Failed;
    }
    trace_.event("expect ok " + what + " " + name);
    return Outcome::Next;
}

// Does at once what takes no time and queues the rest with later. advance takes the next command
// only when that queue is empty, so commands never overlap. Next means carry on; the other
// outcomes end the script.
ScriptRunner::Outcome ScriptRunner::execute(const Command& c) {
    const auto& v = c.numbers;
    const std::string& n = c.name;
    if (n == "seed") {
        seed_ = static_cast<uint32_t>(v[0]);
        // Before the start the seed only waits for prepareEngine; in a running game it restarts
        // the game's random sequence from this point.
        if (started_) Director::instance().random().seed(seed_);
    } else if (n == "screen" || n == "ads" || n == "store") {
        if (started_) {
            fail(c, n + " must come before launch or start");
            return Outcome::Error;
        }
        if (n == "screen") {
            screenW_ = v[0];
            screenH_ = v[1];
        } else if (n == "ads") {
            for (const auto& a : c.args) {
                std::string error;
                if (!adhost::checkOption(a, error)) {
                    fail(c, error);
                    return Outcome::Error;
                }
                adOptions_.push_back(a);
            }
        } else {
            const auto eq = c.args[0].find('=');
            const std::string value = c.args[0].substr(eq + 1);
            int i = 0;
            bool b = false;
            // Checked here with the parsers that prepareEngine uses, so every preset kept can be
            // stored later.
            if (!parseInt(value, i) && !parseBool(value, b)) {
                fail(c, "store values are integers, true or false");
                return Outcome::Error;
            }
            presets_.emplace_back(c.args[0].substr(0, eq), value);
        }
    } else if (n == "launch") {
        boot(true);
        if (checkPresets() != Outcome::Next) return Outcome::Failed;
        // Shows the first frame without time passing. It calls the Director directly, so ticks_
        // stays where it was.
        Director::instance().tick(0);
    } else if (n == "start") {
        // Tested before boot, so a wrong name ends the script before the engine is touched.
        if (!isKnownScreen(c.args[0])) {
            fail(c, "unknown screen class '" + script::shown(c.args[0]) + "'");
            return Outcome::Error;
        }
        // A second start keeps the running game (and what was set in it) and
        // only replaces the scene.
        if (!started_) {
            boot(false);
            if (checkPresets() != Outcome::Next) return Outcome::Failed;
        }
        Director& d = Director::instance();
        if (d.runningScene() || d.sceneStackDepth() > 0)
            d.replaceScene(createScreen(c.args[0]));
        else
            d.runWithScene(createScreen(c.args[0]));
        // The first scene is on screen at time 0, before anything else happens.
        d.tick(0);
    } else if (n == "set" && !started_) {
        // Tried at once so that a bad value stops the script at its own line, then saved because
        // boot resets the variables.
        const Outcome checked = setVariable(c);
        if (checked == Outcome::Next) earlySets_.push_back(c);
        return checked;
    } else if (!started_) {
        // The commands below act on a running game. Those allowed earlier must stay above this
        // branch, or they would be refused.
        fail(c, n + " needs the game started (launch or start)");
        return Outcome::Error;
    } else if (n == "set") {
        return setVariable(c);
    } else if (n == "wait") {
        // Rounded to whole ticks: 0.5 seconds is 30, and 0.005 seconds comes to 0 and does not
        // wait.
        later(steps(std::llround(v[0] * 60.0)));
    } else if (n == "wait-for") {
        // Time goes on until the scene runs and its fade is over, so what
        // follows starts on the first frame the scene takes touches, however
        // long the screen before took.
        const std::string scene = c.args[1];
        Command check = c;
        // Drops the last argument, which leaves the form that expect reads.
        check.args.pop_back();
        // The check runs whether the scene came or the time ran out, so a scene that never appears
        // gives a failed expect and not an endless wait.
        Pending waiting = steps(std::llround(v[0] * 60.0), [this, check] { return expect(check); });
        waiting.until = [scene] {
            const Director& d = Director::instance();
            const Scene* s = d.runningScene();
            return s && s->className() == scene && !d.inTransition();
        };
        later(std::move(waiting));
    } else if (n == "down" || n == "move" || n == "up") {
        const int phase = n == "down" ? 0 : n == "move" ? 1 : 2;
        touch(phase, v[0], v[1]);
    } else if (n == "tap") {
        touch(0, v[0], v[1]);
        const double x = v[0], y = v[1];
        // The lift comes one tick after the press, so the game runs a frame with the finger down.
        later(steps(1, [this, x, y] { return touch(2, x, y), Outcome::Next; }));
    } else if (n == "drag" || n == "hold-drag" || n == "moves") {
        // The three differ only at the ends: drag presses and lifts, hold-drag presses and leaves
        // the finger down for a later `up`, and moves does neither.
        if (n != "moves") touch(0, v[0], v[1]);
        later(moveAlong(v[0], v[1], v[2], v[3], static_cast<int>(v[4])));
        const double x = v[2], y = v[3];
        if (n == "drag") later(steps(0, [this, x, y] { return touch(2, x, y), Outcome::Next; }));
    } else if (n == "key") {
        pressBack();
    } else if (n == "reward") {
        adhost::reward(c.args[0]);
    } else if (n == "expect") {
        return expect(c);
    } else if (n == "screenshot") {
        // This text is reported when no writer is set; a writer that fails can replace it with its
        // own reason.
        std::string error = "no renderer: run with --render";
        if (!screenshot_ || !screenshot_(c.args[0], error)) {
            fail(c, "screenshot " + script::shown(c.args[0]) + ": " + error);
            return Outcome::Error;
        }
    } else if (n == "dump") {
        dump();
    } else if (n == "nodes") {
        Scene* s = Director::instance().runningScene();
        trace_.event("nodes " + std::to_string(s ? countNodes(s) : 0));
    } else if (n == "random-input") {
        // A generator of its own, so choosing the input draws nothing from the game's random
        // sequence. Without a second number it starts from the script's seed.
        randomPick_.emplace(v.size() > 1 ? static_cast<uint32_t>(v[1]) : seed_);
        const long long until = ticks_ + std::llround(v[0] * 60.0);
        return randomBurst(randomPick_->nextMod(100), until);
    }
    return Outcome::Next;
}

int ScriptRunner::run(const script::Script& s) {
    start(s);
    while (!advance(std::numeric_limits<long long>::max())) {
    }
    return status();
}

// Keeps a copy, so the caller's script need not outlive this call while advance works through it.
// Only the place in the script is reset; started_, ticks_ and the saved settings keep their
// values.
void ScriptRunner::start(const script::Script& s) {
    script_ = s;
    next_ = 0;
    pending_.clear();
    status_.reset();
    if (s.error) {
        std::fprintf(err_, "%s: %s\n", script::where(s.error->line, s.error->file).c_str(),
                     s.error->message.c_str());
        // With the status already set, advance returns true at once and no command runs.
        status_ = 2;
    }
}

// Setting the status is what ends advance's loop. A game that exits by itself counts as a full run
// with status 0, even if commands are left.
void ScriptRunner::finish(Outcome outcome) {
    pending_.clear();
    switch (outcome) {
        case Outcome::Next:
        case Outcome::Stop:
            status_ = 0;
            break;
        case Outcome::Failed:
            status_ = 1;
            break;
        case Outcome::Error:
            status_ = 2;
            break;
    }
}

// Numbers start at 01 and go up even when the picture fails. A failure is only printed and leaves
// the exit status alone, unlike the screenshot command.
void ScriptRunner::stepPicture() {
    char name[16];
    std::snprintf(name, sizeof name, "%02d.png", ++stepPicturesTaken_);
    std::string error = "no renderer: run with --render";
    const std::string path = stepPictures_ + name;
    if (!screenshot_ || !screenshot_(path, error))
        std::fprintf(err_, "step picture %s: %s\n", path.c_str(), error.c_str());
}

bool ScriptRunner::advance(long long mostTicks) {
    long long spent = 0;
    while (!status_) {
        if (pending_.empty()) {
            if (exited_) {
                finish(Outcome::Stop);
            } else if (next_ == script_.commands.size()) {
                if (!stepPictures_.empty() && started_) stepPicture();
                finish(Outcome::Next);
            } else {
                const Command& c = script_.commands[next_++];
                // Taken before the command runs, so it shows the state in which the step begins.
                if (!stepPictures_.empty() && started_ && c.afterComment) stepPicture();
                const Outcome outcome = execute(c);
                if (outcome != Outcome::Next) finish(outcome);
            }
            continue;
        }
        Pending& p = pending_.front();
        // After the game has ended no more time passes, but what the command
        // does at once (a finger lifted) is still done.
        if (p.done < p.ticks && !exited_ && !(p.until && p.until())) {
            // The count in p.done is kept, so the next call resumes in the middle of a wait. The
            // budget is tested only when a tick is needed: with one tick allowed, a tap still
            // presses, ticks and lifts, and the commands after it run until one needs time.
            if (spent == mostTicks) return false;
            ++spent;
            tick();
            ++p.done;
            if (p.afterTick) p.afterTick(p.done);
            continue;
        }
        // Taken out and popped before it is called, because the action may put new entries at the
        // front of pending_, as randomBurst does. Popping afterwards would remove the wrong one.
        const std::function<Outcome()> then = std::move(p.then);
        pending_.pop_front();
        if (then) {
            const Outcome outcome = then();
            if (outcome != Outcome::Next) finish(outcome);
        }
    }
    return true;
}

int runScriptFile(const std::string& path, std::FILE* out, std::FILE* err,
                  const std::function<void(ScriptRunner&)>& prepare) {
    std::string text, error;
    if (!script::readScriptFile(path, text, error)) {
        std::fprintf(err, "%s\n", error.c_str());
        return 2;
    }
    ScriptRunner runner(out, err);
    // Must come before run, since the factories it may set are read while the game boots.
    if (prepare) prepare(runner);
    // A script that failed to parse passes through withIncludes unchanged, and start then prints
    // its error and sets status 2. The path is needed to find included files beside it.
    return runner.run(script::withIncludes(script::parse(text), path));
}
