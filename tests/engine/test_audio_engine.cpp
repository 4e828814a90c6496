/*
 * Checks the playback rules of an engine that tracks what would be playing, and of a derived one
 * that also logs its calls. The state tests build a fresh engine and read it back through its
 * getters. playSession runs one fixed script, whose order and arguments are matched against both
 * the call log and the trace lines an observer collects. The last test leaves the engines aside
 * and builds a small folder tree on disk to check where a sound name is looked up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "TestFiles.h"
#include "core/AudioEngine.h"

namespace {

using eng::AudioCall;
using Kind = AudioCall::Kind;

TEST(SilentAudioEngine, StartsQuietAtFullVolume) {
    eng::SilentAudioEngine audio;
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.backgroundMusicFile(), "");
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 1.0f);
    EXPECT_EQ(audio.activeEffectCount(), 0U);
}

// One engine runs through the whole table, so a row starts from the state the row before it left
// behind. Pausing keeps the file name, which lets resume pick it up again; stopping drops it, so a
// later resume has nothing to start. Moving a row changes what the following rows must expect.
TEST(SilentAudioEngine, MusicFollowsPlayPauseResumeStop) {
    struct Step {
        const char* what;
        std::function<void(eng::AudioEngine&)> call;
        bool playing;
        std::string file;
    };
    const std::vector<Step> steps = {
        {"resume with nothing loaded", [](auto& a) { a.resumeBackgroundMusic(); }, false, ""},
        {"pause with nothing loaded", [](auto& a) { a.pauseBackgroundMusic(); }, false, ""},
        {"play", [](auto& a) { a.playBackgroundMusic("menu.mp3", true); }, true, "menu.mp3"},
        {"pause", [](auto& a) { a.pauseBackgroundMusic(); }, false, "menu.mp3"},
        {"pause again", [](auto& a) { a.pauseBackgroundMusic(); }, false, "menu.mp3"},
        {"resume", [](auto& a) { a.resumeBackgroundMusic(); }, true, "menu.mp3"},
        {"pause before switching", [](auto& a) { a.pauseBackgroundMusic(); }, false, "menu.mp3"},
        {"play another track", [](auto& a) { a.playBackgroundMusic("game.mp3", false); }, true,
         "game.mp3"},
        {"stop", [](auto& a) { a.stopBackgroundMusic(); }, false, ""},
        {"resume after stop", [](auto& a) { a.resumeBackgroundMusic(); }, false, ""},
        {"play an empty name", [](auto& a) { a.playBackgroundMusic("", true); }, false, ""},
    };
    eng::SilentAudioEngine audio;
    for (const Step& step : steps) {
        step.call(audio);
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), step.playing) << step.what;
        EXPECT_EQ(audio.backgroundMusicFile(), step.file) << step.what;
    }
}

TEST(SilentAudioEngine, RemembersWhetherMusicLoops) {
    eng::SilentAudioEngine audio;
    audio.playBackgroundMusic("menu.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicLooping());
    audio.playBackgroundMusic("win.mp3", false);
    EXPECT_FALSE(audio.isBackgroundMusicLooping());
}

// Requests out of range are pulled to the nearest end, so -0.25 reads back as 0 and 3 as 1. NaN
// compares false with everything, so a clamp made only of less-than tests would let it through;
// here it has to come out as 0.
TEST(SilentAudioEngine, VolumesAreClampedToZeroToOne) {
    struct Case {
        float asked;
        float kept;
    };
    const std::vector<Case> cases = {
        {0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f},     {-0.25f, 0.0f},
        {3.0f, 1.0f}, {NAN, 0.0f},  {INFINITY, 1.0f},
    };
    for (const Case& c : cases) {
        eng::SilentAudioEngine audio;
        audio.setBackgroundMusicVolume(c.asked);
        audio.setEffectsVolume(c.asked);
        EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), c.kept) << c.asked;
        EXPECT_FLOAT_EQ(audio.getEffectsVolume(), c.kept) << c.asked;
    }
}

TEST(SilentAudioEngine, MusicAndEffectVolumesAreIndependent) {
    eng::SilentAudioEngine audio;
    audio.setBackgroundMusicVolume(0.2f);
    audio.setEffectsVolume(0.7f);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.7f);
}

// One counter serves one-shots and loops alike, and stopping everything does not rewind it: the
// fourth sound gets 4 though nothing is active. An old id thus cannot land on a newer sound.
TEST(SilentAudioEngine, EffectIdsStartAtOneAndNeverRepeat) {
    eng::SilentAudioEngine audio;
    EXPECT_EQ(audio.playEffect("tap.mp3"), 1U);
    EXPECT_EQ(audio.playEffect("drill.mp3", true), 2U);
    EXPECT_EQ(audio.playEffect("tap.mp3"), 3U);
    audio.stopAllEffects();
    EXPECT_EQ(audio.playEffect("tap.mp3"), 4U);
}

// The result is 0, the id that stands for no sound, and no number is used up, so the next real
// effect still gets 1.
TEST(SilentAudioEngine, EffectWithNoNamePlaysNothing) {
    eng::SilentAudioEngine audio;
    EXPECT_EQ(audio.playEffect("", true), 0U);
    EXPECT_EQ(audio.activeEffectCount(), 0U);
    EXPECT_EQ(audio.playEffect("tap.mp3"), 1U);
}

// A one-shot gets an id but is already over when playEffect returns, so only a loop can be paused
// or stopped here. A paused loop still counts as active.
TEST(SilentAudioEngine, LoopingEffectLivesUntilStoppedOneShotEndsAtOnce) {
    eng::SilentAudioEngine audio;
    const unsigned shot = audio.playEffect("tap.mp3");
    const unsigned loop = audio.playEffect("drill.mp3", true);
    EXPECT_FALSE(audio.isEffectActive(shot));
    EXPECT_TRUE(audio.isEffectActive(loop));

    audio.pauseEffect(loop);
    EXPECT_TRUE(audio.isEffectActive(loop));
    EXPECT_TRUE(audio.isEffectPaused(loop));
    audio.resumeEffect(loop);
    EXPECT_FALSE(audio.isEffectPaused(loop));

    audio.stopEffect(loop);
    EXPECT_FALSE(audio.isEffectActive(loop));
    // Resume must not bring back a stopped loop.
    audio.resumeEffect(loop);
    EXPECT_FALSE(audio.isEffectActive(loop));
}

TEST(SilentAudioEngine, UnknownIdsAreIgnored) {
    eng::SilentAudioEngine audio;
    const unsigned loop = audio.playEffect("drill.mp3", true);
    const unsigned shot = audio.playEffect("tap.mp3");
    // Three kinds of dead id: 0 is what a refused play returns, shot has already ended, and loop +
    // 100 was not handed out (loop is 1, so 101). After each round the real loop must be neither
    // stopped nor paused.
    for (unsigned id : {0U, shot, loop + 100}) {
        audio.pauseEffect(id);
        audio.stopEffect(id);
        audio.resumeEffect(id);
        EXPECT_FALSE(audio.isEffectActive(id)) << id;
        EXPECT_TRUE(audio.isEffectActive(loop)) << id;
        EXPECT_FALSE(audio.isEffectPaused(loop)) << id;
    }
    EXPECT_EQ(audio.activeEffectCount(), 1U);
}

TEST(SilentAudioEngine, AllEffectCallsReachEveryLoop) {
    eng::SilentAudioEngine audio;
    const unsigned a = audio.playEffect("drill.mp3", true);
    const unsigned b = audio.playEffect("water.mp3", true);
    audio.pauseAllEffects();
    EXPECT_TRUE(audio.isEffectPaused(a));
    EXPECT_TRUE(audio.isEffectPaused(b));
    audio.resumeAllEffects();
    EXPECT_FALSE(audio.isEffectPaused(a));
    EXPECT_FALSE(audio.isEffectPaused(b));
    audio.stopAllEffects();
    EXPECT_EQ(audio.activeEffectCount(), 0U);
    EXPECT_FALSE(audio.isEffectActive(a));
}

void playSession(eng::AudioEngine& audio) {
    audio.playBackgroundMusic("menu.mp3", true);
    audio.setBackgroundMusicVolume(0.5f);
    const unsigned drill = audio.playEffect("drill.mp3", true, 1.5f, -0.5f, 0.8f);
    audio.playEffect("tap.mp3");
    audio.pauseEffect(drill);
    audio.pauseAllEffects();
    audio.resumeEffect(drill);
    audio.resumeAllEffects();
    audio.stopEffect(drill);
    audio.stopAllEffects();
    audio.setEffectsVolume(2.0f);
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    audio.stopBackgroundMusic();
}

TEST(RecordingAudioEngine, LogsEveryCallWithItsArguments) {
    eng::RecordingAudioEngine audio;
    playSession(audio);

    // Fields a call has no use for stay at their resting values: empty name, id 0, no loop, then
    // 0, 1 and 0. The drill row shows where playEffect's arguments land: 1.5, -0.5, 0.8 are stored
    // as 0.8, 1.5, -0.5. Effects volume is logged as asked, 2, not as the clamped 1, because the
    // log holds calls and not the state they lead to.
    const std::vector<AudioCall> expected = {
        {Kind::MusicPlay, "menu.mp3", 0, true, 0.0f, 1.0f, 0.0f},
        {Kind::MusicVolume, "", 0, false, 0.5f, 1.0f, 0.0f},
        {Kind::EffectPlay, "drill.mp3", 1, true, 0.8f, 1.5f, -0.5f},
        {Kind::EffectPlay, "tap.mp3", 2, false, 1.0f, 1.0f, 0.0f},
        {Kind::EffectPause, "", 1, false, 0.0f, 1.0f, 0.0f},
        {Kind::EffectPauseAll, "", 0, false, 0.0f, 1.0f, 0.0f},
        {Kind::EffectResume, "", 1, false, 0.0f, 1.0f, 0.0f},
        {Kind::EffectResumeAll, "", 0, false, 0.0f, 1.0f, 0.0f},
        {Kind::EffectStop, "", 1, false, 0.0f, 1.0f, 0.0f},
        {Kind::EffectStopAll, "", 0, false, 0.0f, 1.0f, 0.0f},
        {Kind::EffectVolume, "", 0, false, 2.0f, 1.0f, 0.0f},
        {Kind::MusicPause, "", 0, false, 0.0f, 1.0f, 0.0f},
        {Kind::MusicResume, "", 0, false, 0.0f, 1.0f, 0.0f},
        {Kind::MusicStop, "", 0, false, 0.0f, 1.0f, 0.0f},
    };
    EXPECT_EQ(audio.calls(), expected);
}

TEST(RecordingAudioEngine, KeepsTheSameStateAsTheSilentEngine) {
    eng::SilentAudioEngine silent;
    eng::RecordingAudioEngine recording;
    // The elements in braces need one common type for the loop to deduce, hence the cast to the
    // base. Ids match because both engines count from 1.
    for (eng::SilentAudioEngine* audio :
         {&silent, static_cast<eng::SilentAudioEngine*>(&recording)}) {
        audio->playBackgroundMusic("menu.mp3", true);
        audio->setEffectsVolume(0.3f);
        audio->playEffect("drill.mp3", true);
        audio->playEffect("water.mp3", true);
        audio->pauseEffect(1);
        audio->playEffect("tap.mp3");
        audio->pauseBackgroundMusic();
    }
    EXPECT_EQ(recording.isBackgroundMusicPlaying(), silent.isBackgroundMusicPlaying());
    EXPECT_EQ(recording.backgroundMusicFile(), silent.backgroundMusicFile());
    EXPECT_FLOAT_EQ(recording.getEffectsVolume(), silent.getEffectsVolume());
    EXPECT_EQ(recording.activeEffectCount(), silent.activeEffectCount());
    // Ids 1 to 3 cover a paused loop, a running loop and a finished one-shot.
    for (unsigned id = 1; id <= 3; ++id) {
        EXPECT_EQ(recording.isEffectActive(id), silent.isEffectActive(id)) << id;
        EXPECT_EQ(recording.isEffectPaused(id), silent.isEffectPaused(id)) << id;
    }
    EXPECT_EQ(recording.playEffect("tap.mp3"), silent.playEffect("tap.mp3"));
}

TEST(RecordingAudioEngine, ObserverSeesEachCallAsItHappens) {
    eng::RecordingAudioEngine audio;
    std::vector<std::string> trace;
    std::vector<std::size_t> logSizeAtCall;
    // The lambda reads the log while the engine is still inside the call, so the stored sizes show
    // it at that very moment. It has to be set before playSession, or the first calls would go
    // unseen.
    audio.setObserver([&](const AudioCall& call) {
        trace.push_back(eng::traceLine(call));
        logSizeAtCall.push_back(audio.calls().size());
    });
    playSession(audio);

    const std::vector<std::string> expected = {
        "music play menu.mp3 loop",
        "music volume 0.5",
        "sound drill.mp3 loop",
        "sound tap.mp3",
        "effect pause 1",
        "effect pause-all",
        "effect resume 1",
        "effect resume-all",
        "effect stop 1",
        "effect stop-all",
        "effect volume 2",
        "music pause",
        "music resume",
        "music stop",
    };
    EXPECT_EQ(trace, expected);
    // The call is already in the log when the observer hears of it.
    ASSERT_EQ(logSizeAtCall.size(), expected.size());
    for (std::size_t i = 0; i < logSizeAtCall.size(); ++i) EXPECT_EQ(logSizeAtCall[i], i + 1);
}

TEST(RecordingAudioEngine, TraceLineNamesTheMusicFileWithoutLoopWhenItDoesNotLoop) {
    AudioCall call;
    call.kind = Kind::MusicPlay;
    call.file = "win.mp3";
    EXPECT_EQ(eng::traceLine(call), "music play win.mp3");
    // The file name is still set from the step above, yet a volume line prints the value alone.
    call.kind = Kind::MusicVolume;
    call.value = 0.25f;
    EXPECT_EQ(eng::traceLine(call), "music volume 0.25");
}

TEST(RecordingAudioEngine, LogCanBeTakenOrCleared) {
    eng::RecordingAudioEngine audio;
    audio.playEffect("tap.mp3");
    audio.stopAllEffects();

    // takeCalls hands over the log and leaves it empty, whereas clearCalls just drops it. Taking
    // it does not rewind the id counter: tap.mp3 had 1, so drill.mp3 gets 2 in the emptied log.
    const std::vector<AudioCall> taken = audio.takeCalls();
    ASSERT_EQ(taken.size(), 2U);
    EXPECT_EQ(taken[0].file, "tap.mp3");
    EXPECT_EQ(taken[1].kind, Kind::EffectStopAll);
    EXPECT_TRUE(audio.calls().empty());

    audio.playEffect("drill.mp3", true);
    ASSERT_EQ(audio.calls().size(), 1U);
    EXPECT_EQ(audio.calls()[0].id, 2U);
    audio.clearCalls();
    EXPECT_TRUE(audio.calls().empty());
    // Clearing the log forgets nothing about what is playing.
    EXPECT_TRUE(audio.isEffectActive(2));
}

// Both playing backends look a sound up the same way.
TEST(SoundFiles, FoundInSoundsThenTheRootThenTheStandIns) {
    namespace fs = std::filesystem;
    // The process id in the folder name keeps test processes that run side by side out of each
    // other's files; the removal below clears what an earlier run with the same id may have left.
    const fs::path root =
        fs::temp_directory_path() / ("dentist_sounds_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "sounds/stand-in");
    for (const char* name : {"sounds/a.wav", "a.wav", "sounds/stand-in/a.wav", "b.wav",
                             "sounds/stand-in/b.wav", "sounds/stand-in/c.wav"})
        eng::testing::writeBytes(root / name, "RIFF");
    // A folder with a sound's name must not pass for a sound file.
    fs::create_directories(root / "sounds/folder.wav");

    EXPECT_EQ(eng::findSoundFile(root, "a.wav"), root / "sounds" / "a.wav");
    EXPECT_EQ(eng::findSoundFile(root, "b.wav"), root / "b.wav");
    EXPECT_EQ(eng::findSoundFile(root, "c.wav"), root / "sounds/stand-in" / "c.wav");
    EXPECT_EQ(eng::findSoundFile(root, "none.wav"), fs::path());
    EXPECT_EQ(eng::findSoundFile(root, "folder.wav"), fs::path());
    EXPECT_EQ(eng::findSoundFile(root, ""), fs::path());
    // Both names point at files that exist: the absolute path, and ../a.wav, which leads from
    // sounds back to the a.wav in the root. They are refused all the same, with the empty path
    // that means not found.
    EXPECT_EQ(eng::findSoundFile(root, (root / "a.wav").string()), fs::path());
    EXPECT_EQ(eng::findSoundFile(root / "sounds", "../a.wav"), fs::path());
    fs::remove_all(root);
}

}  // namespace
