// The audio engine on the web: the headless engine's state and ids, with
// every call also played through Web Audio (web_sound.js). Sound files are
// looked up in the page's preloaded asset folder as the desktop's mixer looks
// ("sounds/", the folder itself, then the stand-ins in "sounds/stand-in/");
// a missing file is silence and play goes on. Browsers start sound only
// after the first press on the page; music asked for before then starts with it.
#pragma once

#include <filesystem>
#include <string>

#include "core/AudioEngine.h"

namespace web {

class WebAudioEngine : public eng::SilentAudioEngine {
  public:
    explicit WebAudioEngine(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {}

    // The file a sound name plays from; empty when there is none.
    std::string find(const std::string& file) const;

  protected:
    void onCall(const eng::AudioCall& call) override;

  private:
    std::filesystem::path root_;
};

}  // namespace web
