// Sound for the game through Web Audio, called by WebAudioEngine. Files are
// read from the page's files (the sounds arrive just after the game starts,
// web_app.js) and decoded once. The context is made
// on the first press on the page, as browsers allow; effects asked for before
// then are dropped, the music starts with it. While the tab is hidden the
// context is suspended.
Module.dentistSound = (function () {
    let context = null;
    const decoded = new Map();  // path -> Promise of an AudioBuffer or null
    const effects = new Map();  // id -> voice
    let music = null;
    let effectsGain = 1;
    let musicGain = 1;
    let started = 0;

    // The first of a sound's places (one path a line) that is in the page's
    // files, or null: the sound files come in after the game starts.
    function resolve(places) {
        for (const path of places.split("\n"))
            if (path && FS.analyzePath(path).exists) return path;
        return null;
    }

    // A file not there yet is silence now and tried again the next time.
    function load(places) {
        const path = resolve(places);
        if (!path) return Promise.resolve(null);
        if (!decoded.has(path)) {
            let promise;
            try {
                const bytes = FS.readFile(path);
                const copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
                // A broken file is silence and one line naming it; play goes on.
                promise = context.decodeAudioData(copy).catch(error => {
                    console.warn("dentist: the sound file " + path + " cannot be played (" +
                                 (error && error.message ? error.message : error) + "); it stays silent");
                    return null;
                });
            } catch (e) {
                promise = Promise.resolve(null);
            }
            decoded.set(path, promise);
        }
        return decoded.get(path);
    }

    function volumeOf(voice) {
        return voice.gain * (voice === music ? musicGain : effectsGain);
    }

    function start(voice) {
        if (!context || !voice.buffer || voice.source || voice.paused || voice.stopped) return;
        const source = context.createBufferSource();
        source.buffer = voice.buffer;
        source.loop = voice.loop;
        source.playbackRate.value = voice.rate;
        voice.level = context.createGain();
        voice.level.gain.value = volumeOf(voice);
        let last = source.connect(voice.level);
        if (voice.pan !== 0 && context.createStereoPanner) {
            const panner = context.createStereoPanner();
            panner.pan.value = Math.max(-1, Math.min(1, voice.pan));
            last = last.connect(panner);
        }
        last.connect(context.destination);
        source.onended = () => {
            if (voice.source !== source) return;
            voice.source = null;
            if (!voice.loop) voice.stopped = true;
            if (voice.stopped && voice.id) effects.delete(voice.id);
        };
        const offset = voice.offset % voice.buffer.duration;
        source.start(0, offset);
        voice.startedAt = context.currentTime - offset / voice.rate;
        voice.source = source;
        ++started;
    }

    function halt(voice) {
        if (!voice.source) return;
        const source = voice.source;
        voice.source = null;
        voice.offset = (context.currentTime - voice.startedAt) * voice.rate;
        source.onended = null;
        source.stop();
    }

    function voiceFor(id, path, loop, rate, pan, gain) {
        const voice = { id, loop: !!loop, rate: rate > 0 ? rate : 1, pan, gain, offset: 0,
                        paused: false, stopped: false, buffer: null, source: null };
        if (context && path) {
            load(path).then(buffer => {
                voice.buffer = buffer;
                start(voice);
            });
        }
        return voice;
    }

    function pause(voice) { if (voice) { voice.paused = true; halt(voice); } }
    function resume(voice) { if (voice) { voice.paused = false; start(voice); } }
    function stop(voice) { if (voice) { voice.stopped = true; halt(voice); } }

    function startMusicAgain() {
        if (!music || !music.path || music.stopped) return;
        const wanted = music;
        wanted.stopped = true;  // a decode still on its way must not start it too
        music = voiceFor(0, wanted.path, wanted.loop, 1, 0, 1);
        music.path = wanted.path;
        music.paused = wanted.paused;
    }

    return {
        unlock() {
            if (!context) {
                const Context = window.AudioContext || window.webkitAudioContext;
                if (!Context) return;
                context = new Context();
                startMusicAgain();
            }
            if (context.state === "suspended") context.resume();
        },
        // The sound files are in the page's files now: music asked for
        // before them starts.
        filesArrived() {
            if (music && !music.buffer) startMusicAgain();
        },
        state() { return context ? context.state : "locked"; },
        hidden(yes) {
            if (!context) return;
            if (yes) context.suspend();
            else context.resume();
        },
        // How many times a sound has started playing, and whether music is
        // playing now, for the browser tests.
        started() { return started; },
        musicPlaying() { return !!(music && music.source); },
        musicPlay(path, loop) {
            stop(music);
            music = voiceFor(0, path, loop, 1, 0, 1);
            music.path = path;
        },
        musicStop() { stop(music); music = null; },
        musicPause() { pause(music); },
        musicResume() { resume(music); },
        musicVolume(v) {
            musicGain = v;
            if (music && music.level) music.level.gain.value = volumeOf(music);
        },
        effectPlay(id, path, loop, rate, pan, gain) {
            if (!context || !path) return;
            effects.set(id, voiceFor(id, path, loop, rate, pan, gain));
        },
        effectPause(id) { pause(effects.get(id)); },
        effectResume(id) { resume(effects.get(id)); },
        effectStop(id) { stop(effects.get(id)); effects.delete(id); },
        effectPauseAll() { effects.forEach(pause); },
        effectResumeAll() { effects.forEach(resume); },
        effectStopAll() { effects.forEach(stop); effects.clear(); },
        effectsVolume(v) {
            effectsGain = v;
            effects.forEach(voice => { if (voice.level) voice.level.gain.value = volumeOf(voice); });
        },
    };
})();
Module.dentistAudioUnlock = () => Module.dentistSound.unlock();
// A hidden tab is the game in the background: its sound waits with it.
document.addEventListener("visibilitychange", () => Module.dentistSound.hidden(document.hidden));
