// The audio engine on the web: the headless engine's state and ids, with
// every call also played through Web Audio (web_sound.js). A sound is given
// as the places its file may be in the page's asset folder, in the order the
// desktop's mixer looks ("sounds/", the folder itself, then the stand-ins in
// "sounds/stand-in/"), and web_sound.js takes the first that is there when it
// plays: the sound files arrive after the game starts. A missing file is
// silence and play goes on. Browsers start sound only
// after the first press on the page; music asked for before then starts with it.
#pragma once

#include <filesystem>
#include <string>

#include "core/AudioEngine.h"

namespace web {

class WebAudioEngine : public eng::SilentAudioEngine {
  public:
    explicit WebAudioEngine(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {}

    // Where a sound name's file may be, one path a line; empty for a name
    // that could reach outside the asset folder.
    std::string places(const std::string& file) const;

  protected:
    void onCall(const eng::AudioCall& call) override;

  private:
    std::filesystem::path root_;
};

}  // namespace web
