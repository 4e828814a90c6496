// Sound files that are there but broken, on SDL's silent "dummy" device: each
// is silence for its sound, said once naming the file, and play goes on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/SdlMixerAudioEngine.h"

namespace sdl {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Lowest byte first, as RIFF fields are stored: littleEndian(44100, 4) gives 44 AC 00 00 in hex.
// Keep bytes at 4 or less, since shifting a 32-bit value by 32 or more is undefined.
std::string littleEndian(uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

// A WAV whose format chunk claims no channels and seven bits a sample.
std::string lyingWav() {
    // The six fields after this size add up to the 16 bytes it declares, so a reader that steps
    // from chunk to chunk still arrives at "data".
    std::string wav = "RIFF" + littleEndian(1000000, 4) + "WAVEfmt " + littleEndian(16, 4);
    wav += littleEndian(1, 2) + littleEndian(0, 2) + littleEndian(44100, 4);
    wav += littleEndian(0, 4) + littleEndian(0, 2) + littleEndian(7, 2);
    // Both the RIFF and the data size claim 1000000 bytes, yet only 64 bytes of samples follow and
    // the whole file is 108 bytes long.
    return wav + "data" + littleEndian(1000000, 4) + std::string(64, '\x7f');
}

// A xorshift generator with a fixed seed, so every run writes the same 4096 bytes and a failure
// can be repeated. The seed must not be zero, or every byte would be zero.
std::string randomBytes() {
    std::string bytes;
    uint32_t x = 2463534242u;
    for (int i = 0; i < 4096; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes += static_cast<char>(x & 0xFF);
    }
    return bytes;
}

struct Broken {
    const char* name;
    std::string bytes;
};

// Built once and shared by the setup and the tests. Contents with zero bytes inside are given an
// explicit length, because a string made from a bare literal would stop at the first zero.
const std::vector<Broken>& brokenFiles() {
    static const std::vector<Broken> files = {
        {"empty.wav", ""},
        // Ten bytes of an Ogg header under an MP3 name: too short for any header.
        {"short.mp3", std::string("OggS\0\x02\0\0\0\0", 10)},
        {"noise.wav", randomBytes()},
        {"cut_off.mp3", std::string("ID3\x04\0\0\0\0\0\x0a", 10) + "\xff\xfb\x90"},
        {"cut_off.ogg", std::string("OggS\0\x02", 6) + std::string(8, '\0')},
        {"lying.wav", lyingWav()},
    };
    return files;
}

class BrokenSounds : public ::testing::Test {
  protected:
    // Set before the first engine is made, because SDL reads the driver name when it opens audio.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's files.
        root = fs::temp_directory_path() / ("dentist_broken_sounds_" + std::to_string(getpid())) /
               "assets";
        fs::create_directories(root / "sounds");
        for (const Broken& b : brokenFiles()) writeFile(root / "sounds" / b.name, b.bytes);
        audio = std::make_unique<SdlMixerAudioEngine>(root);
        ASSERT_TRUE(audio->hasDevice());
    }
    void TearDown() override {
        // The engine goes before the directory it was given, so it never outlives its files.
        audio.reset();
        fs::remove_all(root.parent_path());
    }
    // Counts occurrences of the full path, so a line naming the file twice would count as two.
    int linesNaming(const std::string& said, const std::string& name) const {
        const std::string path = (root / "sounds" / name).string();
        int lines = 0;
        for (size_t at = said.find(path); at != std::string::npos; at = said.find(path, at + 1))
            ++lines;
        return lines;
    }

    fs::path root;
    std::unique_ptr<SdlMixerAudioEngine> audio;
};

TEST_F(BrokenSounds, EachBrokenEffectIsSilentAndSaidOnceNamingItsFile) {
    ::testing::internal::CaptureStderr();
    std::vector<unsigned> ids;
    for (int round = 0; round < 3; ++round)
        for (const Broken& b : brokenFiles()) ids.push_back(audio->playEffect(b.name, false));
    const std::string said = ::testing::internal::GetCapturedStderr();
    for (const Broken& b : brokenFiles()) EXPECT_EQ(linesNaming(said, b.name), 1) << said;
    // Silence, yet every play still has its own id and nothing plays on a channel.
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_NE(ids[i], 0u);
        if (i > 0) {
            EXPECT_GT(ids[i], ids[i - 1]);
        }
        EXPECT_EQ(audio->channelOf(ids[i]), -1);
    }
}

// The two files alternate, so remembering only the last failure would report each of them three
// times.
TEST_F(BrokenSounds, BrokenMusicIsSaidOnceHoweverOftenItIsStarted) {
    ::testing::internal::CaptureStderr();
    for (int round = 0; round < 3; ++round) {
        audio->playBackgroundMusic("cut_off.mp3", true);
        audio->playBackgroundMusic("cut_off.ogg", true);
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesNaming(said, "cut_off.mp3"), 1) << said;
    EXPECT_EQ(linesNaming(said, "cut_off.ogg"), 1) << said;
    // Music that could not be loaded still counts as playing.
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

}  // namespace
}  // namespace sdl
