#!/usr/bin/python3
"""The page's quiet fallbacks, in headless Chromium, each with the headless
host's trace: a page hidden right after a store write has that write in the
store and on its way to IndexedDB before the next frame; broken sound files
(empty, random bytes, a truncated MP3 and Ogg, a WAV whose header lies) are
silence with one line each while the rest of the sound plays on; music asked
for before its file came in starts once it is there; and a kept
store that is not text, is huge, or fails its checksum is set aside as on the
desktop: the game starts from the defaults, says so once, and keeps playing
and saving.

usage: test_app_fallbacks.py --page DIR --dentist PATH --work DIR
Exit status 0 passed, 1 failed, 77 skipped (page_play.start_or_skip)."""
import json
import sys

import page_driver as pd
import page_play as pp

ROAD = pd.ROAD
STEPS = pd.LEVEL1_FIRST_STEPS
STORE = "/store/store.txt"


def random_bytes(count, seed=12345):
    out = bytearray()
    for _ in range(count):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        out.append(seed >> 16 & 255)
    return bytes(out)


# Sounds the level's first steps play after the first click, each given a
# broken file; a WAV whose header claims far more data than it holds may
# still decode (the browser plays what is there), the others must not.
BROKEN_SOUNDS = {
    "panel_come.mp3": (b"", True),
    "bring2.mp3": (random_bytes(4096), True),
    "button_touch.mp3": (b"ID3\x03\x00\x00\x00\x00\x00\x00" + b"\xff\xfb\x90\x64" + bytes(60), True),
    "light.mp3": (b"OggS\x00\x02" + bytes(20) + b"\x01\x1e\x01vorbis", True),
    "aaaaa.mp3": (pp.tone_wav(claimed=1 << 30), False),
}


def broken_sounds(run):
    """Played by the page's runner, the level's first steps with broken files
    for some of its sounds and good ones for the rest."""
    browser = run.browser
    script = pd.write_script(run.scripts, "broken_sounds.script", STEPS)
    expected = pp.headless_trace(run.dentist, script, run.work)
    pp.open_script_page(browser, browser.address, "broken_sounds.script")
    files = {name: data for name, (data, _) in BROKEN_SOUNDS.items()}
    good = pp.tone_wav()
    for name in pp.sounds_played(expected) - set(files):
        files[name] = good
    pp.write_sound_files(browser, files)
    started = browser.evaluate("Module.dentistSound.started()")
    status, lines = pp.play_to_end(browser, "broken sounds")
    browser.wait_until(lambda: browser.evaluate("Module.dentistSound.started()") > started, 10,
                       "a good sound started")
    trace = pp.trace_lines(lines)
    passed = pp.compare("broken sounds", expected, trace) and status == 0

    def said_for(name):
        return [l for l in lines if "sound file" in l and l.split("sound file ", 1)[1].startswith(
            f"{pp.ASSETS}/sounds/{name} ")]

    def all_said():
        browser.evaluate("0")  # the console's messages come in with an answer
        lines.extend(browser.console_lines())
        return all(said_for(name) for name, (_, must_fail) in BROKEN_SOUNDS.items() if must_fail)

    try:
        browser.wait_until(all_said, 10, "a line for each broken sound")
    except RuntimeError:
        pass  # said below, file by file
    for name, (_, must_fail) in BROKEN_SOUNDS.items():
        said = said_for(name)
        print(f"broken sound {name}: {len(said)} line(s){': ' + said[0] if said else ''}")
        if len(said) > 1 or (must_fail and not said):
            passed = False
    state, scene = browser.evaluate("Module.dentistSound.state()"), pp.running_scene(trace)
    if state != "running" or scene != "teeth_bonding":
        print(f"broken sounds: sound {state}, scene {scene}: play did not go on")
        passed = False
    return passed


def hidden_after_store_write(browser):
    """The tap on level 1 writes its play count as the finger lifts, between
    ticks: hidden then, the page saves it at once."""
    pd.open_page(browser, browser.address, ROAD)
    browser.evaluate(IDB_HELPERS)
    player = pd.Player(browser)
    last_tap = max(i for i, step in enumerate(ROAD) if step[0] == "tap")
    player.play_all(ROAD[:last_tap])
    x, y = ROAD[last_tap][1:3]
    player.finger("down", x, y)
    player.step()
    player.finger("up", x, y)
    before, after, syncing = browser.evaluate(f"""(function () {{
        const read = () => {{
            try {{ return Module.FS.readFile("{STORE}", {{ encoding: "utf8" }}); }}
            catch (e) {{ return ""; }} }};
        const before = read();
        Object.defineProperty(document, "hidden", {{ configurable: true, get: () => true }});
        Object.defineProperty(document, "visibilityState", {{ configurable: true, get: () => "hidden" }});
        document.dispatchEvent(new Event("visibilitychange"));
        return [before, read(), Module.dentistStoreBusy()];
    }})()""")
    if "LevelPlay1 1" in before:
        print("hidden after a write: the write was saved before the page was hidden; "
              "the case is not tried")
        return False
    if "LevelPlay1 1" not in after or not syncing:
        print(f"hidden after a write: not saved at once (file has it: {'LevelPlay1 1' in after}, "
              f"copy to IndexedDB begun: {syncing})")
        return False
    browser.wait_for("!Module.dentistStoreBusy()")
    kept = pd.evaluate_async(browser, f"""(async () => {{
        const entry = await idbEntry("{STORE}");
        return entry ? new TextDecoder().decode(entry.contents) : "";
    }})()""")
    if "LevelPlay1 1" not in kept:
        print("hidden after a write: IndexedDB does not hold the write")
        return False
    print("hidden after a write: saved and kept in IndexedDB before the next frame")
    return True


IDB_HELPERS = """
window.idbDone = r => new Promise((ok, no) => { r.onsuccess = () => ok(r.result);
                                                 r.onerror = () => no(r.error); });
window.idbStore = async mode => {
    const db = await idbDone(indexedDB.open("/store"));
    return [db, db.transaction("FILE_DATA", mode).objectStore("FILE_DATA")];
};
window.idbEntry = async path => {
    const [db, store] = await idbStore("readonly");
    const entry = await idbDone(store.get(path));
    db.close();
    return entry;
};
"""

# What the kept store becomes, from the good file the page holds now.
BAD_STORES = {
    "not text": "Uint8Array.from({length: 4096}, (_, i) => (i * 7919 + 13) % 256)",
    "huge": "new TextEncoder().encode('i LevelPlay1 1\\n'.repeat(1200000))",
    "a wrong checksum": "new TextEncoder().encode(good.replace(/LevelPlay1 (\\d+)/, "
                        "(_, n) => 'LevelPlay1 ' + (Number(n) + 5)))",
}


def bad_store(run, case, make):
    """The kept store made bad in IndexedDB, then the road played by the
    page's runner."""
    browser = run.browser
    pd.open_page(browser, browser.address, ROAD)
    browser.evaluate(IDB_HELPERS)
    bad_size = pd.evaluate_async(browser, f"""(async () => {{
        const good = Module.FS.readFile("{STORE}", {{ encoding: "utf8" }});
        const [db, store] = await idbStore("readwrite");
        const entry = await idbDone(store.get("{STORE}"));
        entry.contents = {make};
        entry.timestamp = new Date();
        await idbDone(store.put(entry, "{STORE}"));
        await idbDone(store.delete("{STORE}.bak"));
        db.close();
        return entry.contents.length;
    }})()""")
    passed, lines = pd.play_script_page(run, "bad_store.script", ROAD)
    said = [l for l in lines if STORE in l]
    files = browser.evaluate("""Object.fromEntries(Module.FS.readdir("/store")
        .filter(f => f[0] !== ".").map(f => [f, Module.FS.stat("/store/" + f).size]))""")
    kept = pd.kept_store(browser)
    print(f"a kept store {case} ({bad_size} bytes): said {said}; /store holds {files}")
    if len([l for l in said if "damaged" in l]) != 1:
        print(f"a kept store {case}: not one line saying the store is damaged")
        passed = False
    if not any(f.startswith("store.txt.damaged") and size == bad_size for f, size in files.items()):
        print(f"a kept store {case}: the damaged store was not kept aside")
        passed = False
    if "LevelPlay1=1" not in kept:
        print(f"a kept store {case}: the new play was not saved ({kept})")
        passed = False
    return passed


def clear_store(browser):
    """Forgets what the earlier visit kept, so the road writes LevelPlay1=1 again."""
    browser.call("Page.navigate", url="about:blank")
    browser.call("Storage.clearDataForOrigin", origin=browser.address.rsplit("/", 1)[0],
                 storageTypes="indexeddb")


def music_after_late_files(browser):
    """Sound files that come in after the first touch: the title's music,
    asked for before them, is silent until they are in and then starts."""
    pd.open_page(browser, browser.address, ROAD)
    browser.wait_for("Module.dentistSoundsArrived === true", 30)
    # The files as they were before they came: none of the music's places has one.
    held = browser.evaluate(f"""(function () {{
        const held = {{}};
        for (const dir of ["/sounds/", "/", "/sounds/stand-in/"]) {{
            const path = {json.dumps(pp.ASSETS)} + dir + "background5.mp3";
            if (Module.FS.analyzePath(path).exists) {{
                held[path] = Array.from(Module.FS.readFile(path));
                Module.FS.unlink(path);
            }}
        }}
        return Object.keys(held).length && (window.dentistHeld = held, true);
    }})()""")
    if not held:
        print("late sound files: the page has no file for the title's music")
        return False
    player = pd.Player(browser)
    player.play_all(ROAD[:pd.first(ROAD, "tap")])
    player.finger("down", 700, 600)  # the first touch, on nothing of the title's
    player.finger("up", 700, 600)
    browser.wait_for("Module.dentistSound.state() === 'running'", 10)
    player.step(30, draw=True)
    if browser.evaluate("Module.dentistSound.musicPlaying()"):
        print("late sound files: music played with no file")
        return False
    browser.evaluate("""(function () {
        for (const path in dentistHeld) Module.FS.writeFile(path, Uint8Array.from(dentistHeld[path]));
        Module.dentistSound.filesArrived();
    })()""")
    try:
        browser.wait_for("Module.dentistSound.musicPlaying()", 10)
    except RuntimeError:
        print("late sound files: the music did not start once its file came in")
        return False
    print("late sound files: the title's music started once its file came in")
    return True


def play(run):
    browser, passed = run.browser, True
    passed = broken_sounds(run) and passed
    passed = music_after_late_files(browser) and passed
    clear_store(browser)
    passed = hidden_after_store_write(browser) and passed
    for case, make in BAD_STORES.items():
        passed = bad_store(run, case, make) and passed
    return passed


if __name__ == "__main__":
    sys.exit(pd.run_app_test(play))
