// Reads particle-designer property lists into a ParticleConfig.
#include "core/ParticleConfig.h"

#include <algorithm>
#include <cmath>

#include "core/FileSystem.h"
#include "core/NumberText.h"
#include "core/XmlReader.h"

namespace eng {

namespace {

// Even the widest ranges in the table below are bounded by this value, so no float read from a
// file can leave the parser larger in magnitude than 1e6.
constexpr float kLimit = ParticleConfig::kValueLimit;

// Both ends are inclusive. lo must not exceed hi, because std::clamp has undefined behaviour on a
// reversed pair.
struct Range {
    float lo;
    float hi;
};

// Still a bound, but one that lets the sign through. Most variances use it, so a negative variance
// is stored as written.
constexpr Range kAny{-kLimit, kLimit};
constexpr Range kNonNegative{0, kLimit};
constexpr Range kUnit{0, 1};

using FloatField = float& (*)(ParticleConfig&);

// One row of the key table. The name is compared exactly, case included. The field is a
// captureless lambda used as a plain function pointer; returning a reference lets a row reach a
// nested member such as sourcePosition.x or startColor.r, which a pointer to member of
// ParticleConfig cannot name.
struct FloatKey {
    const char* name;
    FloatField field;
    Range range;
};

// clang-format off
const FloatKey kFloatKeys[] = {
    {"duration",                   [](ParticleConfig& c) -> float& { return c.duration; }, {-1, kLimit}},
    {"angle",                      [](ParticleConfig& c) -> float& { return c.angle; }, kAny},
    {"angleVariance",              [](ParticleConfig& c) -> float& { return c.angleVariance; }, kAny},
    {"sourcePositionx",            [](ParticleConfig& c) -> float& { return c.sourcePosition.x; }, kAny},
    {"sourcePositiony",            [](ParticleConfig& c) -> float& { return c.sourcePosition.y; }, kAny},
    {"sourcePositionVariancex",    [](ParticleConfig& c) -> float& { return c.sourcePositionVariance.x; }, kAny},
    {"sourcePositionVariancey",    [](ParticleConfig& c) -> float& { return c.sourcePositionVariance.y; }, kAny},
    {"particleLifespan",           [](ParticleConfig& c) -> float& { return c.particleLifespan; }, kNonNegative},
    {"particleLifespanVariance",   [](ParticleConfig& c) -> float& { return c.particleLifespanVariance; }, kAny},
    {"speed",                      [](ParticleConfig& c) -> float& { return c.speed; }, kAny},
    {"speedVariance",              [](ParticleConfig& c) -> float& { return c.speedVariance; }, kAny},
    {"gravityx",                   [](ParticleConfig& c) -> float& { return c.gravity.x; }, kAny},
    {"gravityy",                   [](ParticleConfig& c) -> float& { return c.gravity.y; }, kAny},
    {"radialAcceleration",         [](ParticleConfig& c) -> float& { return c.radialAcceleration; }, kAny},
    {"radialAccelVariance",        [](ParticleConfig& c) -> float& { return c.radialAccelVariance; }, kAny},
    {"tangentialAcceleration",     [](ParticleConfig& c) -> float& { return c.tangentialAcceleration; }, kAny},
    {"tangentialAccelVariance",    [](ParticleConfig& c) -> float& { return c.tangentialAccelVariance; }, kAny},
    {"maxRadius",                  [](ParticleConfig& c) -> float& { return c.maxRadius; }, kNonNegative},
    {"maxRadiusVariance",          [](ParticleConfig& c) -> float& { return c.maxRadiusVariance; }, kAny},
    {"minRadius",                  [](ParticleConfig& c) -> float& { return c.minRadius; }, kNonNegative},
    {"minRadiusVariance",          [](ParticleConfig& c) -> float& { return c.minRadiusVariance; }, kAny},
    {"rotatePerSecond",            [](ParticleConfig& c) -> float& { return c.rotatePerSecond; }, kAny},
    {"rotatePerSecondVariance",    [](ParticleConfig& c) -> float& { return c.rotatePerSecondVariance; }, kAny},
    {"startParticleSize",          [](ParticleConfig& c) -> float& { return c.startParticleSize; }, kNonNegative},
    {"startParticleSizeVariance",  [](ParticleConfig& c) -> float& { return c.startParticleSizeVariance; }, kAny},
    {"finishParticleSize",         [](ParticleConfig& c) -> float& { return c.finishParticleSize; }, {-1, kLimit}},
    {"finishParticleSizeVariance", [](ParticleConfig& c) -> float& { return c.finishParticleSizeVariance; }, kAny},
    {"startColorRed",              [](ParticleConfig& c) -> float& { return c.startColor.r; }, kUnit},
    {"startColorGreen",            [](ParticleConfig& c) -> float& { return c.startColor.g; }, kUnit},
    {"startColorBlue",             [](ParticleConfig& c) -> float& { return c.startColor.b; }, kUnit},
    {"startColorAlpha",            [](ParticleConfig& c) -> float& { return c.startColor.a; }, kUnit},
    {"startColorVarianceRed",      [](ParticleConfig& c) -> float& { return c.startColorVariance.r; }, kUnit},
    {"startColorVarianceGreen",    [](ParticleConfig& c) -> float& { return c.startColorVariance.g; }, kUnit},
    {"startColorVarianceBlue",     [](ParticleConfig& c) -> float& { return c.startColorVariance.b; }, kUnit},
    {"startColorVarianceAlpha",    [](ParticleConfig& c) -> float& { return c.startColorVariance.a; }, kUnit},
    {"finishColorRed",             [](ParticleConfig& c) -> float& { return c.finishColor.r; }, kUnit},
    {"finishColorGreen",           [](ParticleConfig& c) -> float& { return c.finishColor.g; }, kUnit},
    {"finishColorBlue",            [](ParticleConfig& c) -> float& { return c.finishColor.b; }, kUnit},
    {"finishColorAlpha",           [](ParticleConfig& c) -> float& { return c.finishColor.a; }, kUnit},
    {"finishColorVarianceRed",     [](ParticleConfig& c) -> float& { return c.finishColorVariance.r; }, kUnit},
    {"finishColorVarianceGreen",   [](ParticleConfig& c) -> float& { return c.finishColorVariance.g; }, kUnit},
    {"finishColorVarianceBlue",    [](ParticleConfig& c) -> float& { return c.finishColorVariance.b; }, kUnit},
    {"finishColorVarianceAlpha",   [](ParticleConfig& c) -> float& { return c.finishColorVariance.a; }, kUnit},
    {"rotationStart",              [](ParticleConfig& c) -> float& { return c.rotationStart; }, kAny},
    {"rotationStartVariance",      [](ParticleConfig& c) -> float& { return c.rotationStartVariance; }, kAny},
    {"rotationEnd",                [](ParticleConfig& c) -> float& { return c.rotationEnd; }, kAny},
    {"rotationEndVariance",        [](ParticleConfig& c) -> float& { return c.rotationEndVariance; }, kAny},
};
// clang-format on

std::string_view trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = s.find_first_not_of(kSpace);
    // Blank text has to leave here, since npos is no valid start for substr. What is returned
    // otherwise is a view into the argument and lives only as long as that text does.
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(kSpace);
    return s.substr(first, last - first + 1);
}

// The number a value element holds, or nullopt when it holds none that is finite.
std::optional<double> readNumber(const XmlElement& value) {
    // The element's name decides how it is read: the two booleans carry their value in the name,
    // and their text is never looked at.
    const std::string_view type = value.name;
    if (type == "true") return 1.0;
    if (type == "false") return 0.0;
    // Any other element, a nested dict or array for instance, counts as no number, and the caller
    // then leaves the member alone.
    if (type != "real" && type != "integer" && type != "string") return std::nullopt;

    std::string_view text = trim(value.text);
    // readDouble refuses a leading plus, so one is dropped here: "+5" is read as 5. "+-5" keeps
    // its plus and is therefore refused instead of turning into -5, and "++5" still has one left
    // and is refused too.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    const std::optional<double> number = readDouble(text);
    // readDouble accepts "inf" and "nan" as text. A NaN must stop here because std::clamp would
    // hand it back unchanged, past every range in the table.
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return number;
}

float clampToRange(double v, Range r) {
    // Clamping happens in double, before narrowing: 1e300 becomes 1e6 first, whereas casting it
    // straight to float would be out of range and undefined.
    return static_cast<float>(std::clamp(v, static_cast<double>(r.lo), static_cast<double>(r.hi)));
}

int clampToInt(double v, int lo, int hi) {
    // Clamping first keeps lround within int. Halves round away from zero, so with the limits 0
    // and 5000, 2.5 gives 3, -7 gives 0 and 7000 gives 5000.
    return static_cast<int>(
        std::lround(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi))));
}

void applyNumber(ParticleConfig& config, std::string_view key, double v) {
    // The table is searched first; the keys handled after it are those whose members are not
    // floats. A key found in neither place changes nothing, so unfamiliar entries in a file are
    // harmless to the parse.
    for (const FloatKey& k : kFloatKeys) {
        if (key == k.name) {
            k.field(config) = clampToRange(v, k.range);
            return;
        }
    }
    if (key == "maxParticles") {
        config.maxParticles = clampToInt(v, 0, ParticleConfig::kMaxParticlesLimit);
    } else if (key == "emitterType") {
        // Compared without rounding: "1", "1.0" and <true/> select radial, while 1.2 selects
        // gravity.
        config.emitterMode = v == 1.0 ? EmitterMode::Radial : EmitterMode::Gravity;
    } else if (key == "blendFuncSource") {
        config.blendFuncSource = clampToInt(v, 0, 0xFFFF);
    } else if (key == "blendFuncDestination") {
        config.blendFuncDestination = clampToInt(v, 0, 0xFFFF);
    }
}

void applyValue(ParticleConfig& config, std::string_view key, const XmlElement& value) {
    if (key == "textureFileName") {
        // Handled apart from the numbers so that a file name made of digits stays text. An element
        // of another type leaves the name as it was.
        if (value.name == "string") {
            config.textureFileName = trim(value.text);
        }
        return;
    }
    // With no number the member keeps what it holds, which is its default or the value of an
    // earlier entry with the same key. Among duplicates the last readable one wins.
    if (const auto number = readNumber(value)) applyNumber(config, key, *number);
}

// Sentinels are stored as exactly -1 so code can test for them by value.
void normaliseSentinels(ParticleConfig& config) {
    // The table lets values down to -1 through for these two members, so a duration of -0.5
    // arrives here as -0.5 and becomes -1. Zero is not negative and stays zero.
    if (config.duration < 0) config.duration = ParticleConfig::kEndless;
    if (config.finishParticleSize < 0) config.finishParticleSize = ParticleConfig::kSameAsStartSize;
}

}  // namespace

float ParticleConfig::emissionRate() const {
    // Written as a negated comparison so that a NaN lifespan also gives 0. For ordinary values,
    // 100 particles living 2 seconds give 50 per second.
    if (!(particleLifespan > 0)) return 0;
    return static_cast<float>(maxParticles) / std::max(particleLifespan, 1e-6f);
}

std::optional<ParticleConfig> parseParticlePlist(std::string_view xml) {
    const std::optional<XmlElement> doc = readXml(xml);
    if (!doc) return std::nullopt;
    // root, and later entries and value, point into doc, which must therefore stay alive and
    // unchanged until the loop is done.
    const XmlElement* root = &*doc;
    // An empty plist gives a null root, which the next check turns into nullopt before anything
    // dereferences it.
    if (root->name == "plist") root = root->children.empty() ? nullptr : &root->children.front();
    if (!root || root->name != "dict") return std::nullopt;

    ParticleConfig config;
    const std::vector<XmlElement>& entries = root->children;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Stray elements where a key is expected are stepped over one at a time until the next
        // key, so one misplaced element does not shift the pairs after it.
        if (entries[i].name != "key") continue;
        if (i + 1 == entries.size()) break;
        const XmlElement& value = entries[i + 1];
        // A key followed by another key has lost its value; the second key is read on its own.
        if (value.name == "key") continue;
        applyValue(config, trim(entries[i].text), value);
        // Steps over the value just used; the loop's own increment then lands on the next key. For
        // key, real, key, real, i goes from 0 to 2.
        ++i;
    }
    normaliseSentinels(config);
    return config;
}

ParticleConfig loadParticleFile(const std::filesystem::path& path, bool* ok) {
    // Failure is assumed up front, so each early return below reports it without further work. A
    // valid dict with no maxParticles also yields 0 particles, so only this flag tells it from a
    // file that failed to load.
    if (ok) *ok = false;
    const FileBytes file = readRegularFile(path, kMaxParticleFileBytes);
    if (!file.ok()) return {};
    auto config = parseParticlePlist(file.bytes);
    if (!config) return {};
    if (ok) *ok = true;
    return *std::move(config);
}

}  // namespace eng
