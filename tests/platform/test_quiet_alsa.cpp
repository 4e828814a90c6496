// Audio opened through ALSA where ALSA finds no sound card (its configuration
// here names none, as on a machine without one): the mixer is silent and
// nothing of ALSA's reaches stderr, so the game's own line is the only one.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

#include "platform/sdl/SdlMixerAudioEngine.h"

namespace sdl {
namespace {

namespace fs = std::filesystem;

bool alsaInstalled() {
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library) dlclose(library);
    return library != nullptr;
}

TEST(QuietAlsa, NoSoundCardOpensSilentlyWithoutAlsaLines) {
    if (!alsaInstalled()) GTEST_SKIP() << "no ALSA library on this machine";
    const fs::path dir =
        fs::temp_directory_path() / ("dentist_quiet_alsa_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path config = dir / "asound.conf";
    std::ofstream(config) << "# no cards, no devices\n";
    setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "alsa", 1);

    ::testing::internal::CaptureStderr();
    bool device = true;
    {
        SdlMixerAudioEngine audio(dir);
        device = audio.hasDevice();
        audio.playEffect("missing.mp3", false, 1.0f, 0.0f, 1.0f);
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("ALSA_CONFIG_PATH");
    fs::remove_all(dir);

    EXPECT_FALSE(device);
    EXPECT_EQ(said, "");
}

}  // namespace
}  // namespace sdl
