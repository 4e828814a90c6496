#!/usr/bin/python3
"""The game played in headless Chromium, as a player would, and held against
the headless host: each visit script is played on the served page with the
page's test clock (time passes only by the script's steps) and clicks at
design points, and the trace the page writes to the console must be the
trace `dentist --headless --script` prints for the same script. The visits
share one browser profile, so a later visit starts from the store an earlier
one kept; its `store` lines (the headless run's presets) are what the kept
store must hold and are not played on the page. `screenshot NAME` lines save
the page's picture in the work folder, and it must show the game. Included
files are spliced in, `seed` after launch reseeds the running page, and
`wait-for scene` steps the page until that scene runs with its fade over, as
the headless runner does; no ad card covers the page, as none covers the
headless host.

usage: browser_test.py --chromium PATH --page DIR --dentist PATH --work DIR SCRIPT...
Exit status 0 passed, 1 failed, 77 skipped (no Chromium, no websocket
module, or no page built from these sources: page_fresh.py; a failure where
the test command asks for the page)."""
import argparse
import base64
import json
import math
import os
import shutil
import struct
import subprocess
import sys
import zlib

SKIP = 77
# What the trace holds that both hosts report; "missing sound" comes from the
# headless runner's own check and "expect" from its checks.
COMPARED = ("scene ", "sound ", "effect ", "music ", "store ", "ad ", "missing picture",
            "missing particle", "exit")
SCRIPT_DEFAULT_ADS = ["banner=0", "interstitial=never", "reward=never", "icon=never"]


MAX_INCLUDE_DEPTH = 8


def parse_script(path, depth=0):
    """The script's commands with every `include FILE` spliced in, FILE read
    from the folder of the file naming it, as the headless runner does."""
    commands = []
    with open(path) as f:
        for line in f:
            words = line.split("#", 1)[0].split()
            if words and words[0] == "include":
                if depth >= MAX_INCLUDE_DEPTH:
                    raise RuntimeError(f"{path}: include {words[1]}: includes nested too deep")
                commands += parse_script(os.path.join(os.path.dirname(path), words[1]), depth + 1)
            elif words:
                commands.append(words)
    return commands


def trace_lines(lines):
    out = []
    for line in lines:
        time, _, event = line.partition(" ")
        if time.replace(".", "", 1).isdigit() and event.startswith(COMPARED):
            out.append(line.strip())
    return out


def headless_trace(dentist, script, folder):
    """The headless host's trace; drawn offscreen where the machine can, so its
    screenshots land in `folder` for the page's to be held against."""
    for extra in (["--render"], []):
        run = subprocess.run([dentist, "--headless", *extra, "--script", script], cwd=folder,
                             capture_output=True, text=True, timeout=300)
        if run.returncode == 0:
            return trace_lines(run.stdout.splitlines())
    raise RuntimeError(f"{script} fails on the headless host:\n{run.stdout}{run.stderr}")


def page_address(base, commands):
    ads = list(SCRIPT_DEFAULT_ADS)
    seed = "1"
    for c in commands:
        if c[0] in ("launch", "start"):
            break  # a later seed reseeds the running game
        if c[0] == "ads":
            ads += c[1:]
        elif c[0] == "seed":
            seed = c[1]
        elif c[0] == "screen":
            raise RuntimeError("the browser test pins the page at 768 x 1024: no screen lines")
    # The headless host draws no ad cards: on the page an interstitial's card
    # would take the touches the script gives the game.
    query = "&".join(["clock=test", "ad-cards=off", f"seed={seed}"] + [f"ad={a}" for a in ads])
    return f"{base}?{query}"


class Player:
    """Plays script commands on the page: steps of 1/60 s and mouse events."""

    def __init__(self, browser, folder):
        self.browser = browser
        self.folder = folder
        self.pressed = False
        self.launched = False
        # Design points to the page's CSS pixels: a stretch per axis.
        to_page = """(function (x, y) {
            const c = Module.canvas, r = c.getBoundingClientRect();
            return [r.left + Module._dentist_design_to_canvas(x, y, 0) * r.width / c.width,
                    r.top + Module._dentist_design_to_canvas(x, y, 1) * r.height / c.height];
        })"""
        x0, y0 = browser.evaluate(f"{to_page}(0, 0)")
        x1, y1 = browser.evaluate(f"{to_page}(768, 1024)")
        self.place = lambda x, y: (x0 + (x1 - x0) * x / 768, y0 + (y1 - y0) * y / 1024)

    def step(self, ticks=1, draw=False):
        """Steps the game; only a wait's steps are drawn (as a player would
        see them), so the steps of a drag cost no drawing."""
        self.browser.evaluate(f"Module._dentist_step({ticks}, {int(draw)})")

    def mouse(self, kind, x, y):
        px, py = self.place(float(x), float(y))
        if kind == "mousePressed":
            self.pressed = True
        elif kind == "mouseReleased":
            self.pressed = False
        self.browser.call("Input.dispatchMouseEvent", type=kind, x=px, y=py, button="left",
                          buttons=1 if self.pressed else 0, clickCount=1)

    def play(self, c):
        n, a = c[0], c[1:]
        if n == "wait":
            self.step(round(float(a[0]) * 60), draw=True)
        elif n == "wait-for" and a[0] == "scene":
            # Tick by tick, in the page, until the scene runs and its fade is over.
            self.browser.evaluate(f"""(function () {{
                const running = () => !Module._dentist_in_transition() &&
                    Module.UTF8ToString(Module._dentist_running_scene()) === {json.dumps(a[1])};
                for (let most = {round(float(a[2]) * 60)}; most > 0 && !running(); --most)
                    Module._dentist_step(1, 0);
                Module._dentist_step(0, 1);
            }})()""")
        elif n == "seed" and self.launched:
            self.browser.evaluate(f"Module._dentist_seed({int(a[0])})")
        elif n == "launch":
            self.launched = True
        elif n in ("down", "move", "up"):
            kind = {"down": "mousePressed", "move": "mouseMoved", "up": "mouseReleased"}[n]
            self.mouse(kind, a[0], a[1])
        elif n == "tap":
            self.mouse("mousePressed", a[0], a[1])
            self.step()
            self.mouse("mouseReleased", a[0], a[1])
        elif n in ("drag", "hold-drag", "moves"):
            x1, y1, x2, y2, steps = float(a[0]), float(a[1]), float(a[2]), float(a[3]), int(a[4])
            if n != "moves":
                self.mouse("mousePressed", x1, y1)
            for i in range(1, steps + 1):
                self.step()
                t = i / steps
                self.mouse("mouseMoved", x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)
            if n == "drag":
                self.mouse("mouseReleased", x2, y2)
        elif n == "key":
            for kind in ("keyDown", "keyUp"):
                self.browser.call("Input.dispatchKeyEvent", type=kind, key="Escape",
                                  code="Escape", windowsVirtualKeyCode=27)
        elif n == "reward":
            self.browser.evaluate(
                f"Module._dentist_reward({['loaded', 'failed', 'earned'].index(a[0])})")
        elif n == "screenshot":
            self.step(0, draw=True)
            shot = self.browser.call("Page.captureScreenshot", format="png")
            data = base64.b64decode(shot["data"])
            with open(os.path.join(self.folder, "page-" + a[0]), "wb") as f:
                f.write(data)
            check_picture(a[0], data)
            check_same_as_desktop(a[0], data, os.path.join(self.folder, a[0]))
        elif n in ("seed", "ads", "store", "expect", "dump"):
            pass  # the address and the kept store say these; the headless run checks
        else:
            raise RuntimeError(f"the browser test cannot play '{' '.join(c)}'")


def beep_wav(seconds=0.2, rate=8000):
    """A short tone as a 16-bit mono WAV: a sound file the browser can decode."""
    samples = b"".join(struct.pack("<h", int(8000 * math.sin(2 * math.pi * 440 * i / rate)))
                       for i in range(int(seconds * rate)))
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(samples), b"WAVE", b"fmt ", 16,
                         1, 1, rate, rate * 2, 2, 16, b"data", len(samples))
    return header + samples


def give_sound_files(browser, assets, trace):
    """Every sound the trace plays that has no file on the page (neither the
    studio's nor a stand-in) gets a short tone, so Web Audio always has
    something to decode and start; the files that are there are played as
    they are."""
    names = set()
    for line in trace:
        words = line.split()
        if words[1] == "sound":
            names.add(words[2])
        elif words[1:3] == ["music", "play"]:
            names.add(words[3])
    wav = base64.b64encode(beep_wav()).decode()
    return browser.evaluate(f"""(function () {{
        const bytes = Uint8Array.from(atob("{wav}"), c => c.charCodeAt(0));
        const root = "{assets}";
        const has = name => [root + "/sounds/", root + "/", root + "/sounds/stand-in/"]
            .some(dir => Module.FS.analyzePath(dir + name).exists);
        const missing = {sorted(names)!r}.filter(name => !has(name));
        Module.FS.mkdirTree(root + "/sounds");
        for (const name of missing) Module.FS.writeFile(root + "/sounds/" + name, bytes);
        return missing.length;
    }})()""")


def png_pixels(data):
    """(width, height, rows of RGBA bytes) of an 8-bit RGB or RGBA PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width, height, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        name, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if name == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            assert body[8] == 8 and body[9] in (2, 6) and body[12] == 0, "unexpected PNG format"
            kind = body[9]
        elif name == b"IDAT":
            idat += body
    channels = 4 if kind == 6 else 3
    raw, stride, rows, previous = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        start = y * (stride + 1)
        f, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + left) & 255
            elif f == 2:
                line[i] = (line[i] + up) & 255
            elif f == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif f == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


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


def compare(name, expected, got):
    if expected == got:
        print(f"{name}: {len(got)} trace lines as on the headless host")
        return True
    print(f"{name}: the page's trace is not the headless host's")
    for i in range(max(len(expected), len(got))):
        e = expected[i] if i < len(expected) else "(nothing)"
        g = got[i] if i < len(got) else "(nothing)"
        if e != g:
            print(f"  first difference at line {i + 1}:\n    headless: {e}\n    page:     {g}")
            break
    return False


def plays_on_its_own_clock(browser, base):
    """Without the test clock the browser's frames move the game on: the
    splash's once-a-second banner check comes round."""
    browser.console_lines()
    browser.call("Page.navigate", url=f"{base}?ad=banner=0&ad=interstitial=never")
    browser.wait_for("typeof Module !== 'undefined' && Module.dentistReady === true")
    seen = []

    def game_time_passed():
        browser.evaluate("0")  # the console's messages come in with an answer
        seen.extend(trace_lines(browser.console_lines()))
        return any(float(line.split()[0]) >= 1.0 for line in seen)

    browser.wait_until(game_time_passed, seconds=60, what="a second of game time")
    first_frame = browser.evaluate("Module.dentistFirstFrameMs || 0")
    print(f"own clock: the first frame came {first_frame:.0f} ms after the page began to load; "
          f"the game reached {seen[-1].split()[0]} s on the browser's frames")
    return True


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

    chromium = shutil.which(args.chromium)
    if not chromium:
        print("skipped: no chromium (scripts/setup.sh installs it)")
        return SKIP
    try:
        import cdp
    except ImportError:
        print("skipped: no websocket module for /usr/bin/python3 (python3-websocket)")
        return SKIP
    import page_fresh
    status = page_fresh.check(args.page)
    if status is not None:
        return status

    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    log = open(os.path.join(args.work, "chromium.log"), "w")
    here = os.path.dirname(os.path.abspath(__file__))
    # The page holds the asset folder at the path it was built from.
    assets = os.path.normpath(os.path.join(here, "../../assets"))
    server = subprocess.Popen(
        [sys.executable, os.path.join(here, "../../scripts/serve_web.py"), args.page],
        stdout=subprocess.PIPE, stderr=log, stdin=subprocess.DEVNULL, text=True)
    browser = None
    passed = True
    try:
        base = server.stdout.readline().strip()
        if not base.startswith("http://127.0.0.1:"):
            raise RuntimeError("the page server did not start")
        browser = cdp.Browser(chromium, args.work, log)
        browser.call("Runtime.enable")
        browser.call("Page.enable")
        browser.call("Emulation.setDeviceMetricsOverride", width=768, height=1024,
                     deviceScaleFactor=1, mobile=False)
        for script in args.scripts:
            name = os.path.basename(script)
            commands = parse_script(script)
            expected = headless_trace(args.dentist, script, args.work)
            browser.console_lines()
            browser.call("Page.navigate", url=page_address(base, commands))
            browser.wait_for("typeof Module !== 'undefined' && Module.dentistReady === true")
            first_frame = browser.evaluate("Module.dentistFirstFrameMs || 0")
            print(f"{name}: the first frame came {first_frame:.0f} ms after the page began to load")
            toned = give_sound_files(browser, assets, expected)
            started = browser.evaluate("Module.dentistSound.started()")
            player = Player(browser, args.work)
            for c in commands:
                player.play(c)
            # The first click let sound start, and what was played was heard.
            audio = browser.evaluate("Module.dentistSound.state()")
            started = browser.evaluate("Module.dentistSound.started()") - started
            print(f"{name}: Web Audio {audio}, {started} sounds started "
                  f"({toned} of them without a file were given a tone)")
            if audio != "running" or started == 0:
                print(f"{name}: the page played no sound")
                passed = False
            # What was kept must be in the browser's storage before the next visit.
            browser.wait_for("!Module.dentistStoreBusy()")
            got = trace_lines(browser.console_lines())
            with open(os.path.join(args.work, name + ".page.trace"), "w") as f:
                f.write("\n".join(got) + "\n")
            passed = compare(name, expected, got) and passed
        passed = plays_on_its_own_clock(browser, base) and passed
    except Exception as e:
        print(f"failed: {e}")
        passed = False
    finally:
        if browser:
            browser.close()
        cdp.end_process(server)
        log.close()
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
