#!/usr/bin/python3
"""The game played in headless Chromium by the page's own script runner and
held against the headless host: each visit script is served beside the page
and named in its address (?script=), the page plays it on its own clock after
the first click (which lets sound start) and prints its trace to the console,
and that trace must be the trace `dentist --headless --script` prints for the
same script. The visits share one browser profile, so a later visit starts
from the store an earlier one kept; the page's runner holds that kept store
to the script's `store` lines. The pictures the script asks for are taken
from the page and must show the game, as the desktop draws it offscreen.

usage: browser_test.py --chromium PATH --page DIR --dentist PATH --work DIR SCRIPT...
Exit status 0 passed, 1 failed, 77 skipped (no Chromium, no websocket
module, or no page built from these sources: page_fresh.py; a failure where
the test command asks for the page)."""
import argparse
import base64
import os
import shutil
import sys

import page_play as pp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from png_pixels import png_pixels  # noqa: E402

# The scripts are served from the tests folder, under scripts/ beside the page.
TESTS = os.path.normpath(os.path.join(pp.HERE, ".."))


def page_file(browser, path):
    """The bytes of a file in the page's file system."""
    data = browser.evaluate(f"""(function () {{
        const bytes = Module.FS.readFile({path!r});
        let text = "";
        for (let i = 0; i < bytes.length; i += 8192)
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
        return btoa(text);
    }})()""")
    return base64.b64decode(data)


def check_pictures(browser, work):
    """Every picture the script asked for shows the game, as the desktop draws it."""
    for path in browser.evaluate("Module.dentistScreenshots"):
        data = page_file(browser, path)
        with open(os.path.join(work, "page-" + os.path.basename(path)), "wb") as f:
            f.write(data)
        check_picture(path, data)
        check_same_as_desktop(path, data, os.path.join(work, path))


def check_picture(name, data):
    """The game is on the picture: many colours, none of them most of it."""
    width, height, channels, rows = png_pixels(data)
    counts = {}
    for row in rows[::4]:
        for x in range(0, width * channels, channels * 4):
            colour = row[x:x + 3]
            counts[colour] = counts.get(colour, 0) + 1
    total = sum(counts.values())
    commonest = max(counts.values())
    print(f"{name}: {width}x{height}, {len(counts)} colours, the commonest on "
          f"{100 * commonest // total}% of it")
    if len(counts) < 64 or commonest > 0.6 * total:
        raise RuntimeError(f"{name} does not show the game")


def check_same_as_desktop(name, data, desktop_file):
    """The page draws what the desktop's renderer draws offscreen, but for
    the edges of text the two hosts' fonts smooth each their own way."""
    if not os.path.isfile(desktop_file):
        print(f"{name}: no offscreen drawing on this machine to compare with")
        return
    w1, h1, c1, page = png_pixels(data)
    with open(desktop_file, "rb") as f:
        w2, h2, c2, desktop = png_pixels(f.read())
    if (w1, h1) != (w2, h2):
        raise RuntimeError(f"{name} is {w1}x{h1} on the page, {w2}x{h2} on the desktop")
    differing = 0
    for a, b in zip(page, desktop):
        for x in range(w1):
            if sum(abs(a[x * c1 + k] - b[x * c2 + k]) for k in range(3)) > 60:
                differing += 1
    share = differing / (w1 * h1)
    print(f"{name}: {100 * share:.2f}% of its pixels differ from the desktop's drawing")
    if share > 0.02:
        raise RuntimeError(f"{name} is not what the desktop draws")


def plays_on_its_own_clock(browser, base):
    """Without the test clock the browser's frames move the game on: the
    splash's once-a-second banner check comes round."""
    pp.open_ready(browser, f"{base}?ad=banner=0&ad=interstitial=never")
    seen = []

    def game_time_passed():
        browser.evaluate("0")  # the console's messages come in with an answer
        seen.extend(pp.trace_lines(browser.console_lines()))
        return any(float(line.split()[0]) >= 1.0 for line in seen)

    browser.wait_until(game_time_passed, seconds=60, what="a second of game time")
    first_frame = browser.evaluate("Module.dentistFirstFrameMs || 0")
    print(f"own clock: the first frame came {first_frame:.0f} ms after the page began to load; "
          f"the game reached {seen[-1].split()[0]} s on the browser's frames")
    return True


def give_sound_files(browser, trace):
    """Every sound the trace plays that has no file on the page (neither the
    studio's nor a stand-in) gets a short tone, so Web Audio always has
    something to decode and start; the files that are there are played as
    they are."""
    missing = browser.evaluate(f"""(function () {{
        const root = "{pp.ASSETS}";
        const has = name => [root + "/sounds/", root + "/", root + "/sounds/stand-in/"]
            .some(dir => Module.FS.analyzePath(dir + name).exists);
        return {sorted(pp.sounds_played(trace))!r}.filter(name => !has(name));
    }})()""")
    tone = pp.tone_wav()
    pp.write_sound_files(browser, {name: tone for name in missing})
    return len(missing)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--chromium", required=True)
    parser.add_argument("--page", required=True)
    parser.add_argument("--dentist", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("scripts", nargs="+")
    args = parser.parse_args()
    args.dentist = os.path.abspath(args.dentist)
    args.scripts = [os.path.abspath(s) for s in args.scripts]

    chromium, status = pp.start_or_skip(args.chromium, args.page)
    if status is not None:
        return status
    import cdp

    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    log = open(os.path.join(args.work, "chromium.log"), "w")
    server = browser = None
    passed = True
    try:
        server = pp.Server(args.page, log, scripts=TESTS)
        base = server.address
        browser = cdp.Browser(chromium, args.work, log)
        browser.call("Runtime.enable")
        browser.call("Page.enable")
        browser.call("Emulation.setDeviceMetricsOverride", width=768, height=1024,
                     deviceScaleFactor=1, mobile=False)
        for script in args.scripts:
            name = os.path.basename(script)
            expected = pp.headless_trace(args.dentist, script, args.work, render=True)
            pp.open_script_page(browser, base, os.path.relpath(script, TESTS))
            toned = give_sound_files(browser, expected)
            started = browser.evaluate("Module.dentistSound.started()")
            status, said = pp.play_to_end(browser, name)
            first_frame = browser.evaluate("Module.dentistFirstFrameMs || 0")
            print(f"{name}: the page's runner ended with status {status}; its first frame came "
                  f"{first_frame:.0f} ms after the page began to load")
            passed = status == 0 and passed
            check_pictures(browser, args.work)
            # The first click let sound start, and what was played was heard.
            audio = browser.evaluate("Module.dentistSound.state()")
            started = browser.evaluate("Module.dentistSound.started()") - started
            print(f"{name}: Web Audio {audio}, {started} sounds started "
                  f"({toned} of them without a file were given a tone)")
            if audio != "running" or started == 0:
                print(f"{name}: the page played no sound")
                passed = False
            got = pp.trace_lines(said)
            with open(os.path.join(args.work, name + ".page.trace"), "w") as f:
                f.write("\n".join(got) + "\n")
            passed = pp.compare(name, expected, got) and passed
        passed = plays_on_its_own_clock(browser, base) and passed
    except Exception as e:
        print(f"failed: {e}")
        passed = False
    finally:
        if browser:
            browser.close()
        if server:
            server.stop()
        log.close()
    return 0 if passed else 1

if __name__ == "__main__":
    sys.exit(main())
