/*
 * Forwards each audio call to the page's JavaScript sound object, then to the silent engine, so
 * the engine's own record is kept whatever the page does with the sound. File names are turned
 * into a list of candidate paths first, because the page, not this code, picks the file to play.
 */
#include "platform/web/WebAudioEngine.h"

#include <emscripten/emscripten.h>

namespace web {

std::string WebAudioEngine::places(const std::string& file) const {
    std::string lines;
    for (const auto& candidate : eng::soundFileCandidates(root_, file)) {
        // The newline goes between paths only: two candidates give "a\nb", and no candidates give
        // an empty string.
        if (!lines.empty()) lines += '\n';
        lines += candidate.string();
    }
    return lines;
}

void WebAudioEngine::onCall(const eng::AudioCall& call) {
    using Kind = eng::AudioCall::Kind;
    switch (call.kind) {
        case Kind::MusicPlay:
            // The string from places() is a temporary that lives until this statement ends;
            // UTF8ToString makes a JavaScript string of it before then.
            EM_ASM({ Module.dentistSound.musicPlay(UTF8ToString($0), $1); },
                   places(call.file).c_str(), call.loop);
            break;
        case Kind::MusicStop:
            EM_ASM({ Module.dentistSound.musicStop(); });
            break;
        case Kind::MusicPause:
            EM_ASM({ Module.dentistSound.musicPause(); });
            break;
        case Kind::MusicResume:
            EM_ASM({ Module.dentistSound.musicResume(); });
            break;
        case Kind::MusicVolume:
            EM_ASM({ Module.dentistSound.musicVolume($0); }, getBackgroundMusicVolume());
            break;
        case Kind::EffectPlay:
            EM_ASM({ Module.dentistSound.effectPlay($0, UTF8ToString($1), $2, $3, $4, $5); },
                   call.id, places(call.file).c_str(), call.loop, call.pitch, call.pan, call.value);
            break;
        case Kind::EffectPause:
            EM_ASM({ Module.dentistSound.effectPause($0); }, call.id);
            break;
        case Kind::EffectResume:
            EM_ASM({ Module.dentistSound.effectResume($0); }, call.id);
            break;
        case Kind::EffectStop:
            EM_ASM({ Module.dentistSound.effectStop($0); }, call.id);
            break;
        case Kind::EffectPauseAll:
            EM_ASM({ Module.dentistSound.effectPauseAll(); });
            break;
        case Kind::EffectResumeAll:
            EM_ASM({ Module.dentistSound.effectResumeAll(); });
            break;
        case Kind::EffectStopAll:
            EM_ASM({ Module.dentistSound.effectStopAll(); });
            break;
        case Kind::EffectVolume:
            EM_ASM({ Module.dentistSound.effectsVolume($0); }, getEffectsVolume());
            break;
    }
    // Reached for each kind, since the cases break rather than return.
    SilentAudioEngine::onCall(call);
}

}  // namespace web
