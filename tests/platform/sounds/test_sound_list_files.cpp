// After set-up every sound the sound list names has a file the mixer finds
// and SDL2_mixer opens, as an effect and, for the music, as music; a studio
// file or the stand-in scripts/make_sounds.sh made.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/AssetCatalog.h"
#include "platform/sdl/SdlMixerAudioEngine.h"

namespace {

std::vector<std::string> listedSounds() {
    std::vector<std::string> names;
    std::ifstream in(eng::AssetCatalog::defaultAssetRoot() / "sounds.txt");
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        names.push_back(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
    }
    return names;
}

TEST(SoundListFiles, EveryListedSoundOpensInTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdl::SdlMixerAudioEngine audio(eng::AssetCatalog::defaultAssetRoot());
    ASSERT_TRUE(audio.hasDevice());
    const auto names = listedSounds();
    ASSERT_GT(names.size(), 50u);
    for (const std::string& name : names) {
        const auto file = audio.find(name);
        ASSERT_FALSE(file.empty()) << name << ": no file (run ./scripts/setup.sh)";
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        EXPECT_NE(chunk, nullptr) << file << ": " << Mix_GetError();
        if (chunk) {
            // Not an empty sound: at least a click's worth of samples.
            EXPECT_GT(chunk->alen, 44100u * 4 / 50) << file;
            Mix_FreeChunk(chunk);
        }
    }
    Mix_Music* music = Mix_LoadMUS(audio.find("background5.mp3").c_str());
    EXPECT_NE(music, nullptr) << Mix_GetError();
    if (music) Mix_FreeMusic(music);
}

}  // namespace
