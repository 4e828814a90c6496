/*
 * Checks how particle plist files become a ParticleConfig, from single values up to files on disk.
 * Small helpers wrap a key and its value into a whole document, the parser turns that into a
 * config, and a getter picks out the field to compare. Two kinds of bad input are kept apart: a
 * document with a dictionary always yields a config, in which missing or unusable values hold
 * their defaults, while anything else yields nothing. The file loader reports that second case as
 * a default config and a false flag.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/ParticleConfig.h"

namespace eng {
namespace {

using Getter = std::function<double(const ParticleConfig&)>;

// Puts the entries into the root dictionary of a complete document. The body goes in verbatim, so
// a test can also pass comments, keys without values or repeated keys.
std::string plistWith(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict>\n" +
           body + "</dict></plist>\n";
}

// The value brings its own tags, which lets a test choose the plist type as well as the text.
// Nothing is escaped, so neither argument may hold a raw & or <.
std::string entry(const std::string& key, const std::string& valueXml) {
    return "<key>" + key + "</key>" + valueXml + "\n";
}

// For documents that must parse. A function that returns a value can't use the ASSERT macros, so a
// failure is recorded with the offending XML and the test goes on with a default config rather
// than reading an empty optional.
ParticleConfig parseOrFail(const std::string& xml) {
    const auto config = parseParticlePlist(xml);
    EXPECT_TRUE(config.has_value()) << xml;
    return config.value_or(ParticleConfig{});
}

// Ties a plist key to the field it must fill. The getter widens the field to double, so floats and
// colour channels can be compared in the same way.
struct FloatKeyCase {
    std::string key;
    Getter get;
};

// The plain number keys, 31 of them. Vectors are flattened in the file, so sourcePositionx fills
// sourcePosition.x. The list is built on the first call and handed out by reference afterwards. A
// new number key in the parser needs a line here to be covered.
const std::vector<FloatKeyCase>& floatKeys() {
    static const std::vector<FloatKeyCase> keys = {
        {"duration", [](const ParticleConfig& c) { return c.duration; }},
        {"angle", [](const ParticleConfig& c) { return c.angle; }},
        {"angleVariance", [](const ParticleConfig& c) { return c.angleVariance; }},
        {"speed", [](const ParticleConfig& c) { return c.speed; }},
        {"speedVariance", [](const ParticleConfig& c) { return c.speedVariance; }},
        {"sourcePositionx", [](const ParticleConfig& c) { return c.sourcePosition.x; }},
        {"sourcePositiony", [](const ParticleConfig& c) { return c.sourcePosition.y; }},
        {"sourcePositionVariancex",
         [](const ParticleConfig& c) { return c.sourcePositionVariance.x; }},
        {"sourcePositionVariancey",
         [](const ParticleConfig& c) { return c.sourcePositionVariance.y; }},
        {"particleLifespan", [](const ParticleConfig& c) { return c.particleLifespan; }},
        {"particleLifespanVariance",
         [](const ParticleConfig& c) { return c.particleLifespanVariance; }},
        {"gravityx", [](const ParticleConfig& c) { return c.gravity.x; }},
        {"gravityy", [](const ParticleConfig& c) { return c.gravity.y; }},
        {"radialAcceleration", [](const ParticleConfig& c) { return c.radialAcceleration; }},
        {"radialAccelVariance", [](const ParticleConfig& c) { return c.radialAccelVariance; }},
        {"tangentialAcceleration",
         [](const ParticleConfig& c) { return c.tangentialAcceleration; }},
        {"tangentialAccelVariance",
         [](const ParticleConfig& c) { return c.tangentialAccelVariance; }},
        {"startParticleSize", [](const ParticleConfig& c) { return c.startParticleSize; }},
        {"startParticleSizeVariance",
         [](const ParticleConfig& c) { return c.startParticleSizeVariance; }},
        {"finishParticleSize", [](const ParticleConfig& c) { return c.finishParticleSize; }},
        {"finishParticleSizeVariance",
         [](const ParticleConfig& c) { return c.finishParticleSizeVariance; }},
        {"rotationStart", [](const ParticleConfig& c) { return c.rotationStart; }},
        {"rotationStartVariance", [](const ParticleConfig& c) { return c.rotationStartVariance; }},
        {"rotationEnd", [](const ParticleConfig& c) { return c.rotationEnd; }},
        {"rotationEndVariance", [](const ParticleConfig& c) { return c.rotationEndVariance; }},
        {"maxRadius", [](const ParticleConfig& c) { return c.maxRadius; }},
        {"maxRadiusVariance", [](const ParticleConfig& c) { return c.maxRadiusVariance; }},
        {"minRadius", [](const ParticleConfig& c) { return c.minRadius; }},
        {"minRadiusVariance", [](const ParticleConfig& c) { return c.minRadiusVariance; }},
        {"rotatePerSecond", [](const ParticleConfig& c) { return c.rotatePerSecond; }},
        {"rotatePerSecondVariance",
         [](const ParticleConfig& c) { return c.rotatePerSecondVariance; }},
    };
    return keys;
}

// Builds the 16 colour keys by joining 4 colours with 4 channels, for example startColor + Red for
// startColor.r.
std::vector<FloatKeyCase> colourKeys() {
    const std::pair<const char*, Color4F ParticleConfig::*> colours[] = {
        {"startColor", &ParticleConfig::startColor},
        {"startColorVariance", &ParticleConfig::startColorVariance},
        {"finishColor", &ParticleConfig::finishColor},
        {"finishColorVariance", &ParticleConfig::finishColorVariance}};
    const std::pair<const char*, float Color4F::*> channels[] = {{"Red", &Color4F::r},
                                                                 {"Green", &Color4F::g},
                                                                 {"Blue", &Color4F::b},
                                                                 {"Alpha", &Color4F::a}};
    std::vector<FloatKeyCase> keys;
    for (const auto& colour : colours) {
        for (const auto& channel : channels) {
            // The member pointers are copied into the lambda because the two tables are local and
            // gone when the getter is called.
            keys.push_back(
                {std::string(colour.first) + channel.first,
                 [field = colour.second, part = channel.second](const ParticleConfig& c) {
                     // The operators group from the left: the first picks the colour out of the
                     // config, the second picks the channel out of that colour.
                     return static_cast<double>(c.*field.*part);
                 }});
        }
    }
    return keys;
}

TEST(ParticleConfigParse, ReadsEveryNumberKeyOfAFullFile) {
    std::string body;
    std::vector<std::pair<Getter, double>> expected;
    // Every key gets a value of its own, 1.5, 2.5 and so on up to 31.5, so two keys that fill each
    // other's field are noticed.
    double value = 1.5;
    for (const auto& k : floatKeys()) {
        body += entry(k.key, "<real>" + std::to_string(value) + "</real>");
        expected.emplace_back(k.get, value);
        value += 1;
    }
    // Channels are limited to 0..1, so these climb in small steps: 16 * 0.05 = 0.8 stays below the
    // limit and no value is altered by clamping.
    double channel = 0.05;
    for (const auto& k : colourKeys()) {
        body += entry(k.key, "<real>" + std::to_string(channel) + "</real>");
        expected.emplace_back(k.get, channel);
        channel += 0.05;
    }
    body += entry("maxParticles", "<integer>321</integer>");
    body += entry("emitterType", "<integer>1</integer>");
    body += entry("blendFuncSource", "<integer>1</integer>");
    body += entry("blendFuncDestination", "<integer>771</integer>");
    body += entry("textureFileName", "<string>spark.png</string>");

    const ParticleConfig c = parseOrFail(plistWith(body));
    // The getters run only now, on the finished config, so a later key that overwrote an earlier
    // field would show up. The tolerance covers the narrowing to float and the six decimals
    // std::to_string writes.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(expected[i].first(c), expected[i].second, 1e-5) << "entry " << i;
    }
    EXPECT_EQ(c.maxParticles, 321);
    EXPECT_EQ(c.emitterMode, EmitterMode::Radial);
    EXPECT_EQ(c.blendFuncSource, 1);
    EXPECT_EQ(c.blendFuncDestination, 771);
    // Only a destination factor of 1 counts as additive, and this one is 771.
    EXPECT_FALSE(c.isAdditive());
    EXPECT_EQ(c.textureFileName, "spark.png");
}

// One way of writing a number, tried on particleLifespan as a stand-alone key.
struct ValueFormCase {
    const char* valueXml;
    double expected;  // particleLifespan afterwards; its default is 1
};

class ParticleConfigValueForm : public testing::TestWithParam<ValueFormCase> {};

TEST_P(ParticleConfigValueForm, ReadsNumbersLenientlyAndFallsBackOtherwise) {
    const ParticleConfig c = parseOrFail(plistWith(entry("particleLifespan", GetParam().valueXml)));
    EXPECT_FLOAT_EQ(c.particleLifespan, GetParam().expected) << GetParam().valueXml;
}

// Read from a default config, so the fallback cases below follow if the default is ever changed.
const double kDefaultLifespan = ParticleConfig{}.particleLifespan;

// The text decides, not the tag: an integer may hold 2.25, a string may hold a number, and blanks
// around it, an exponent or a leading plus are accepted. The whole text must be a number, so 12abc
// falls back instead of giving 12. Containers, dates, nan, infinities and 1e999, which is too
// large for a double, fall back as well.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParticleConfigValueForm,
    testing::Values(ValueFormCase{"<real>12.5</real>", 12.5},
                    ValueFormCase{"<integer>7</integer>", 7},
                    ValueFormCase{"<integer>2.25</integer>", 2.25},
                    ValueFormCase{"<string>3.25</string>", 3.25},
                    ValueFormCase{"<string>  4e1 \n</string>", 40},
                    ValueFormCase{"<real>+2.5</real>", 2.5}, ValueFormCase{"<true/>", 1},
                    ValueFormCase{"<false/>", 0},
                    ValueFormCase{"<string>fast</string>", kDefaultLifespan},
                    ValueFormCase{"<string>12abc</string>", kDefaultLifespan},
                    ValueFormCase{"<real></real>", kDefaultLifespan},
                    ValueFormCase{"<array><real>3</real></array>", kDefaultLifespan},
                    ValueFormCase{"<dict><key>a</key><real>3</real></dict>", kDefaultLifespan},
                    ValueFormCase{"<date>2020-01-01T00:00:00Z</date>", kDefaultLifespan},
                    ValueFormCase{"<real>nan</real>", kDefaultLifespan},
                    ValueFormCase{"<real>NaN</real>", kDefaultLifespan},
                    ValueFormCase{"<real>inf</real>", kDefaultLifespan},
                    ValueFormCase{"<real>-infinity</real>", kDefaultLifespan},
                    ValueFormCase{"<real>1e999</real>", kDefaultLifespan}));

// One key with a value at or past the edge of its range, and what the field must hold afterwards.
struct ClampCase {
    const char* key;
    const char* valueXml;
    Getter get;
    double expected;
};

class ParticleConfigClamp : public testing::TestWithParam<ClampCase> {};

TEST_P(ParticleConfigClamp, KeepsValuesInRange) {
    const ClampCase& t = GetParam();
    const ParticleConfig c = parseOrFail(plistWith(entry(t.key, t.valueXml)));
    // Compared without a tolerance of its own, since a clamped value must be exactly the limit.
    EXPECT_DOUBLE_EQ(t.get(c), t.expected) << t.key << " = " << t.valueXml;
}

double maxParticlesOf(const ParticleConfig& c) {
    return c.maxParticles;
}
// A scoped enum does not convert to a number by itself, hence the cast; Radial reads as 1.
double modeOf(const ParticleConfig& c) {
    return static_cast<double>(c.emitterMode);
}
double blendDestOf(const ParticleConfig& c) {
    return c.blendFuncDestination;
}

// Out-of-range values are pulled to the nearest limit rather than replaced by the default:
// maxParticles stays in 0..5000, blend factors in 0..65535, channels in 0..1. 1e300 has no int
// value, so it has to be limited before it is converted. Negative durations and finish sizes have
// a meaning instead, and each collapses to one constant, so -7 and -0.25 both read as kEndless.
// Counts are rounded, 12.6 to 13, but the emitter type is not: 0.6 gives mode 0, as does the
// unknown type 2.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ParticleConfigClamp,
    testing::Values(
        ClampCase{"maxParticles", "<integer>1000000000</integer>", maxParticlesOf, 5000},
        ClampCase{"maxParticles", "<real>1e300</real>", maxParticlesOf, 5000},
        ClampCase{"maxParticles", "<integer>-5</integer>", maxParticlesOf, 0},
        ClampCase{"maxParticles", "<real>12.6</real>", maxParticlesOf, 13},
        ClampCase{"maxParticles", "<string>250</string>", maxParticlesOf, 250},
        ClampCase{"particleLifespan", "<real>-2</real>", [](auto& c) { return c.particleLifespan; },
                  0},
        ClampCase{"startParticleSize", "<real>-3</real>",
                  [](auto& c) { return c.startParticleSize; }, 0},
        ClampCase{"maxRadius", "<real>-3</real>", [](auto& c) { return c.maxRadius; }, 0},
        ClampCase{"speed", "<real>1e30</real>", [](auto& c) { return c.speed; },
                  ParticleConfig::kValueLimit},
        ClampCase{"gravityy", "<real>-1e30</real>", [](auto& c) { return c.gravity.y; },
                  -ParticleConfig::kValueLimit},
        ClampCase{"startColorRed", "<real>4</real>", [](auto& c) { return c.startColor.r; }, 1},
        ClampCase{"finishColorAlpha", "<real>-1</real>", [](auto& c) { return c.finishColor.a; },
                  0},
        ClampCase{"duration", "<real>-7</real>", [](auto& c) { return c.duration; },
                  ParticleConfig::kEndless},
        ClampCase{"duration", "<real>-0.25</real>", [](auto& c) { return c.duration; },
                  ParticleConfig::kEndless},
        ClampCase{"finishParticleSize", "<real>-0.5</real>",
                  [](auto& c) { return c.finishParticleSize; }, ParticleConfig::kSameAsStartSize},
        ClampCase{"blendFuncDestination", "<real>1e12</real>", blendDestOf, 65535},
        ClampCase{"blendFuncDestination", "<integer>-1</integer>", blendDestOf, 0},
        ClampCase{"emitterType", "<integer>1</integer>", modeOf, 1},
        ClampCase{"emitterType", "<string>1.0</string>", modeOf, 1},
        ClampCase{"emitterType", "<integer>2</integer>", modeOf, 0},
        ClampCase{"emitterType", "<real>0.6</real>", modeOf, 0}));

TEST(ParticleConfigParse, MissingKeysKeepTheirDefaults) {
    const ParticleConfig c = parseOrFail(plistWith(entry("maxParticles", "<integer>40</integer>")));
    ParticleConfig expected;
    expected.maxParticles = 40;
    // Comparing whole configs shows that the one key changed its own field and no other.
    EXPECT_EQ(c, expected);

    // An empty dictionary is still a config, and the plist element around it may be absent.
    EXPECT_EQ(parseOrFail("<plist version=\"1.0\"><dict/></plist>"), ParticleConfig{});
    EXPECT_EQ(parseOrFail("<dict></dict>"), ParticleConfig{});
}

// Walks through irregular but readable documents in one go. Keys and values are paired by
// position, so the risk is a pairing that slips by one: angle has no value and must stay at its
// default, while the 12 after it belongs to angleVariance. Unknown keys are passed over together
// with their values.
TEST(ParticleConfigParse, UnderstandsTheDocumentsStructureLeniently) {
    const std::string body =
        entry("unknownKey", "<real>5</real>") +
        // a comment between a key and its value is not the value
        "<key>speed</key><!-- px/s --><real>50</real>\n" +
        // a key that lost its value does not steal the next key's value
        "<key>angle</key>\n" + entry("angleVariance", "<real>12</real>") +
        entry("maxParticles", "<integer>10</integer>") +
        entry("maxParticles", "<integer>20</integer>") +  // the last one wins
        entry("textureImageData", "<string>H4sIAAAAAAAAA+3BMQEAAADCoPVP</string>") +
        entry("textureFileName", "<string> glow.png </string>") + "<key>gravityy</key>";
    const ParticleConfig c = parseOrFail(plistWith(body));
    EXPECT_FLOAT_EQ(c.speed, 50);
    EXPECT_FLOAT_EQ(c.angle, ParticleConfig{}.angle);
    EXPECT_FLOAT_EQ(c.angleVariance, 12);
    EXPECT_EQ(c.maxParticles, 20);
    // Blanks around the name are trimmed, as they would otherwise become part of the path.
    EXPECT_EQ(c.textureFileName, "glow.png");
    // The body ends on this key with no value after it, which must neither fail the document nor
    // change the field.
    EXPECT_FLOAT_EQ(c.gravity.y, ParticleConfig{}.gravity.y);
}

// Leniency goes one way only: a string may stand for a number, but the number 5 does not become
// the name "5".
TEST(ParticleConfigParse, TextureNameMustBeAString) {
    const ParticleConfig c =
        parseOrFail(plistWith(entry("textureFileName", "<integer>5</integer>")));
    EXPECT_EQ(c.textureFileName, "");
}

// Inputs for which the parser must return an empty optional, as opposed to a config full of
// defaults.
class ParticleConfigNotAConfig : public testing::TestWithParam<const char*> {};

TEST_P(ParticleConfigNotAConfig, GivesNothing) {
    EXPECT_FALSE(parseParticlePlist(GetParam()).has_value()) << GetParam();
}

// Covers blank text, text that is not XML, a document cut off before its closing tags, and
// well-formed XML whose root holds no dictionary. The word dict inside a string element is only
// text and does not count as one.
INSTANTIATE_TEST_SUITE_P(Inputs, ParticleConfigNotAConfig,
                         testing::Values("", "   \n", "not xml at all", "bplist00\xd1\x01\x02",
                                         "<plist><dict><key>speed</key>",
                                         "<plist version=\"1.0\"><array/></plist>",
                                         "<plist version=\"1.0\"/>", "<html><body/></html>",
                                         "<plist><string>dict</string></plist>",
                                         "<?xml version=\"1.0\"?>"));

TEST(ParticleConfigParse, AdditiveWhenTheDestinationFactorIsOne) {
    // The destination factor alone is set here; the source factor keeps its default.
    EXPECT_TRUE(
        parseOrFail(plistWith(entry("blendFuncDestination", "<integer>1</integer>"))).isAdditive());
    EXPECT_FALSE(ParticleConfig{}.isAdditive());
}

// The rate is maxParticles / particleLifespan, 300 / 1.5 = 200 per second, so births replace
// deaths once the system is full. A lifespan of 0 gives a rate of 0 instead of a division by zero.
// With 1e-30 the quotient is about 3e32, which a float can still hold.
TEST(ParticleConfigRate, KeepsMaxParticlesAlive) {
    ParticleConfig c;
    c.maxParticles = 300;
    c.particleLifespan = 1.5f;
    EXPECT_FLOAT_EQ(c.emissionRate(), 200);
    c.particleLifespan = 0;
    EXPECT_EQ(c.emissionRate(), 0);
    c.particleLifespan = 1e-30f;
    EXPECT_TRUE(std::isfinite(c.emissionRate()));
}

// Gives each test a directory of its own under the system's temporary directory and deletes it
// afterwards. The test's name is part of the directory name, so tests of this fixture that run at
// the same time in separate processes don't touch each other's files.
class ParticleConfigFile : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("particle_config_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Binary mode keeps newlines as they are, so the file has exactly text.size() bytes; the size
    // cap test depends on that. The temporary stream is closed at the end of its statement, so
    // everything is on disk before the path is returned.
    std::filesystem::path write(const std::string& name, const std::string& text) {
        const auto path = dir_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::filesystem::path dir_;
};

TEST_F(ParticleConfigFile, LoadsAWrittenFile) {
    // Starts at the opposite of the expected result, so the test fails if the loader never writes
    // the flag.
    bool ok = false;
    const ParticleConfig c = loadParticleFile(
        write("a.plist", plistWith(entry("maxParticles", "<integer>9</integer>"))), &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(c.maxParticles, 9);
}

TEST_F(ParticleConfigFile, BadFilesGiveAnEmptyConfigFlaggedInvalid) {
    // In turn: no file, a directory, bytes that are not text, no bytes at all, and a proper plist
    // with the wrong root.
    const std::filesystem::path paths[] = {
        dir_ / "missing.plist",
        dir_,
        write("garbage.plist", "\x89PNG\r\n\x1a\n not a plist"),
        write("empty.plist", ""),
        write("array.plist", "<plist><array><real>1</real></array></plist>"),
    };
    for (const auto& path : paths) {
        // Set again for each path, or a false left by the previous one would hide a missing write.
        bool ok = true;
        const ParticleConfig c = loadParticleFile(path, &ok);
        EXPECT_FALSE(ok) << path;
        EXPECT_EQ(c.maxParticles, 0) << path;
        EXPECT_EQ(c, ParticleConfig{}) << path;
    }
    // The flag is optional; a caller who leaves it out still gets the default config, which emits
    // nothing.
    EXPECT_EQ(loadParticleFile(dir_ / "missing.plist").maxParticles, 0);
}

TEST_F(ParticleConfigFile, AFileJustOverTheSizeCapIsRefused) {
    const std::string text = plistWith(entry("maxParticles", "<integer>9</integer>"));
    // Guards the subtraction below: sizes are unsigned, so a longer text would wrap round to a
    // huge padding length.
    ASSERT_LT(text.size(), kMaxParticleFileBytes);
    // Trailing blanks keep the document as it is; only its size changes.
    const std::string atCap = text + std::string(kMaxParticleFileBytes - text.size(), ' ');
    bool ok = false;
    // A file of exactly the cap is still read; the limit is inclusive.
    EXPECT_EQ(loadParticleFile(write("at_cap.plist", atCap), &ok).maxParticles, 9);
    EXPECT_TRUE(ok);
    ok = true;
    // One byte more is refused although the document itself is unchanged, so the size alone
    // decides.
    EXPECT_EQ(loadParticleFile(write("over_cap.plist", atCap + " "), &ok), ParticleConfig{});
    EXPECT_FALSE(ok);
}

// What a shipped particle file must amount to. The name is relative to the particles directory of
// the assets.
struct ShippedFileCase {
    const char* name;
    EmitterMode mode;
    bool endless;
    bool additive;
};

class ParticleConfigShipped : public testing::TestWithParam<ShippedFileCase> {};

TEST_P(ParticleConfigShipped, LoadsOurParticleFiles) {
    const ShippedFileCase& t = GetParam();
    bool ok = false;
    const ParticleConfig c =
        loadParticleFile(std::filesystem::path(DENTIST_ASSET_DIR) / "particles" / t.name, &ok);
    // Stops here on failure, since the checks below would only describe a default config.
    ASSERT_TRUE(ok) << t.name;
    EXPECT_EQ(c.emitterMode, t.mode);
    // Exact comparison works because the parser stores the constant itself for any negative
    // duration.
    EXPECT_EQ(c.duration == ParticleConfig::kEndless, t.endless);
    EXPECT_EQ(c.isAdditive(), t.additive);
    EXPECT_GT(c.maxParticles, 0);
    // Needs a positive lifespan as well as a positive maxParticles, so this catches a file that
    // loads but would never show a particle.
    EXPECT_GT(c.emissionRate(), 0);
    EXPECT_FALSE(c.textureFileName.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ParticleConfigShipped,
    testing::Values(ShippedFileCase{"star_burst.plist", EmitterMode::Gravity, false, true},
                    ShippedFileCase{"sparkle_radial.plist", EmitterMode::Radial, true, true},
                    ShippedFileCase{"bubbles.plist", EmitterMode::Gravity, true, false}));

}  // namespace
}  // namespace eng
