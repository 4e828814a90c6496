// Sound through SDL2_mixer on SDL's silent "dummy" audio device: effects by
// id, music, pausing and stopping, volumes, and silence for missing files.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "platform/sdl/SdlMixerAudioEngine.h"

namespace sdl {
namespace {

namespace fs = std::filesystem;

// A second of quiet 16-bit stereo at 44.1 kHz as a WAV file.
void writeWav(const fs::path& file) {
    // A frame is two channels of two bytes, so one second takes 44100 × 4 = 176400 bytes.
    const uint32_t rate = 44100, frames = rate, bytes = frames * 4;
    std::ofstream out(file, std::ios::binary);
    // Numbers go out as they lie in memory, which on a little-endian host is the order a WAV file
    // needs.
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size counts all that follows this field: 4 for WAVE, 8 + 16 for the format chunk, 8 for
    // the data chunk's header, then the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    // From here the order is fixed by the format: channels, frames per second, bytes per second,
    // bytes per frame, bits per sample.
    u16(2);
    u32(rate);
    u32(rate * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    const std::string quiet(bytes, '\0');
    out.write(quiet.data(), static_cast<std::streamsize>(quiet.size()));
}

class MixerAudio : public ::testing::Test {
  protected:
    // SDL reads this variable when its audio starts, so it has to be set before SetUp() creates an
    // engine.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void SetUp() override {
        // Test processes run side by side: each has its own folder.
        root = fs::temp_directory_path() / ("dentist_mixer_" + std::to_string(getpid())) / "assets";
        fs::create_directories(root / "sounds");
        // One sound lies under sounds/ and the other at the asset root, so the tests cover both
        // places a name is looked up in.
        writeWav(root / "sounds" / "tapbutton.wav");
        writeWav(root / "drill.wav");
        audio = std::make_unique<SdlMixerAudioEngine>(root);
        ASSERT_TRUE(audio->hasDevice());
        // SDL_mixer marks a channel paused with the SDL clock's reading, so
        // within the clock's first millisecond a pause would not show.
        while (SDL_GetTicks() == 0) SDL_Delay(1);
    }
    void TearDown() override {
        // The engine goes before the files it may have open. The parent folder is removed, not
        // just assets, because one test writes a file beside it.
        audio.reset();
        fs::remove_all(root.parent_path());
    }

    fs::path root;
    std::unique_ptr<SdlMixerAudioEngine> audio;
};

// The sounds that exist are looped, so they cannot run out and free their channels before the
// checks. A missing file still uses up an id.
TEST_F(MixerAudio, EveryPlayGetsTheNextIdHeardOrNot) {
    const unsigned a = audio->playEffect("tapbutton.wav", true);
    const unsigned b = audio->playEffect("no_such_sound.mp3");
    const unsigned c = audio->playEffect("drill.wav", true);
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c, b + 1);
    EXPECT_GE(audio->channelOf(a), 0);   // found under sounds/
    EXPECT_EQ(audio->channelOf(b), -1);  // silence
    EXPECT_GE(audio->channelOf(c), 0);   // found at the asset root
    EXPECT_NE(audio->channelOf(a), audio->channelOf(c));
}

TEST_F(MixerAudio, StoppingOneIdLeavesTheOthersPlaying) {
    const unsigned a = audio->playEffect("tapbutton.wav", true);
    const unsigned b = audio->playEffect("drill.wav", true);
    audio->stopEffect(a);
    EXPECT_EQ(audio->channelOf(a), -1);
    EXPECT_GE(audio->channelOf(b), 0);
    audio->stopAllEffects();
    EXPECT_EQ(audio->channelOf(b), -1);
}

// The id a is stale by the second stop. If the engine went by the remembered channel alone, that
// stop would silence b, which now plays there.
TEST_F(MixerAudio, StoppingAnIdWhoseChannelWasReusedDoesNotStopTheNewSound) {
    const unsigned a = audio->playEffect("tapbutton.wav", true);
    const int channel = audio->channelOf(a);
    audio->stopEffect(a);
    const unsigned b = audio->playEffect("drill.wav", true);
    ASSERT_EQ(audio->channelOf(b), channel);  // the freed channel is taken again
    audio->stopEffect(a);
    EXPECT_GE(audio->channelOf(b), 0);
}

TEST_F(MixerAudio, PauseAndResumeByIdAndAll) {
    const unsigned a = audio->playEffect("tapbutton.wav", true);
    const unsigned b = audio->playEffect("drill.wav", true);
    audio->pauseEffect(a);
    EXPECT_TRUE(audio->effectPaused(a));
    EXPECT_FALSE(audio->effectPaused(b));
    audio->resumeEffect(a);
    EXPECT_FALSE(audio->effectPaused(a));
    audio->pauseAllEffects();
    EXPECT_TRUE(audio->effectPaused(a));
    EXPECT_TRUE(audio->effectPaused(b));
    audio->resumeAllEffects();
    EXPECT_FALSE(audio->effectPaused(a));
    EXPECT_FALSE(audio->effectPaused(b));
}

// A paused effect still holds its channel, so channelOf() goes on finding b until it is stopped.
TEST_F(MixerAudio, PausedEffectsCanStillBeStopped) {
    const unsigned a = audio->playEffect("tapbutton.wav", true);
    const unsigned b = audio->playEffect("drill.wav", true);
    audio->pauseAllEffects();
    audio->stopEffect(a);
    EXPECT_EQ(audio->channelOf(a), -1);
    EXPECT_GE(audio->channelOf(b), 0);
    audio->stopAllEffects();
    EXPECT_EQ(audio->channelOf(b), -1);
}

// The folder has no such file, so the answers follow what was asked for, not what the mixer plays.
// Paused music counts as not playing, and a stop forgets the request, so a later resume changes
// nothing.
TEST_F(MixerAudio, MissingMusicIsSilentButFollowsTheGamesRequests) {
    audio->playBackgroundMusic("background5.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();  // nothing to resume once stopped
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(MixerAudio, VolumesAreClampedToZeroToOne) {
    struct Case {
        float asked, kept;
    };
    // NAN compares false with every number, so a plain less-than or greater-than clamp can let it
    // through; it has to end up as 0.
    for (const Case c : {Case{0.5f, 0.5f}, Case{-1, 0}, Case{3, 1}, Case{NAN, 0}}) {
        audio->setBackgroundMusicVolume(c.asked);
        audio->setEffectsVolume(c.asked);
        EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), c.kept) << c.asked;
        EXPECT_FLOAT_EQ(audio->getEffectsVolume(), c.kept) << c.asked;
    }
}

TEST_F(MixerAudio, EachEffectKeepsItsGainUnderTheOverallVolume) {
    const unsigned quiet = audio->playEffect("tapbutton.wav", true, 1.0f, 0.0f, 0.5f);
    const unsigned loud = audio->playEffect("drill.wav", true);
    // A volume of -1 makes Mix_Volume report the channel's volume without changing it.
    auto volumeOf = [this](unsigned id) { return Mix_Volume(audio->channelOf(id), -1); };
    EXPECT_EQ(volumeOf(quiet), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(volumeOf(loud), MIX_MAX_VOLUME);
    // The new volume must reach effects already playing and multiply each one's gain. With a
    // maximum of 128, quiet goes from 64 to 32 and loud from 128 to 64.
    audio->setEffectsVolume(0.5f);
    EXPECT_EQ(volumeOf(quiet), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(volumeOf(loud), MIX_MAX_VOLUME / 2);
}

TEST_F(MixerAudio, NamesThatLeaveTheAssetFolderAreNotOpened) {
    // The file really exists, so the silence comes from the name and not from a missing file. The
    // absolute path is refused as well, though it points inside the asset folder.
    writeWav(root.parent_path() / "outside.wav");
    const unsigned a = audio->playEffect("../outside.wav", true);
    const unsigned b = audio->playEffect((root / "drill.wav").string(), true);
    EXPECT_EQ(audio->channelOf(a), -1);
    EXPECT_EQ(audio->channelOf(b), -1);
}

TEST_F(MixerAudio, TheStudiosFileWinsOverTheStandIn) {
    // tapbutton.wav is now in two places and cheer.wav only in this folder, which find() tries
    // after sounds/. Both are written after the engine was made, so find() cannot rest on a list
    // drawn up at its start.
    fs::create_directories(root / "sounds/stand-in");
    writeWav(root / "sounds/stand-in" / "tapbutton.wav");
    writeWav(root / "sounds/stand-in" / "cheer.wav");
    EXPECT_EQ(audio->find("tapbutton.wav"), root / "sounds" / "tapbutton.wav");
    EXPECT_EQ(audio->find("drill.wav"), root / "drill.wav");
    EXPECT_EQ(audio->find("cheer.wav"), root / "sounds/stand-in" / "cheer.wav");
    EXPECT_TRUE(audio->find("missing.wav").empty());
}

}  // namespace
}  // namespace sdl
