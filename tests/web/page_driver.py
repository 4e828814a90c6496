"""What the page's app tests share beyond page_play: the plays they make (as
steps, written out as play scripts for the headless host and for the page's
?script= address), the page on its test clock played by real browser input
(the mouse, or touch with touch emulation on) at design points, the store the
page keeps, and the command line and set-up every app test has."""
import argparse
import base64
import os
import shutil
import urllib.parse
from types import SimpleNamespace

import page_play as pp

# The road from the splash into level 1 on a fresh store: the splash's minute
# (no interstitial is ever ready), the title's Play, the first patient and
# level 1 from level selection; the seed is the including play's.
ROAD = [
    ("ads", "interstitial=never", "icon=never"),
    ("launch",),
    ("wait", 62.6),
    ("expect", "scene", "main_screen"),
    ("wait", 1.2),
    ("tap", 394.8, 173.1),
    ("wait", 1.1),
    ("expect", "scene", "character_selection"),
    ("tap", 200, 120),
    ("wait", 1),
    ("expect", "scene", "LevelScreen_New"),
    ("wait", 1.5),
    ("tap", 218, 389),
    ("wait", 0.6),
    ("expect", "scene", "teeth_bonding"),
]
# Level 1's first steps, with a seed other than 1 so the page's seed is seen
# to reach the game: the bonding level's praise sounds and bursts are drawn
# from it.
LEVEL1_FIRST_STEPS = [("seed", 7)] + ROAD + [
    ("wait", 1.6),
    ("drag", 682.8, 80.2, 309.6, 363.3, 20),
    ("wait", 4.2),
    ("expect", "sound", "aaaaa.mp3"),
    ("tap", 669.6, 82.9),
    ("wait", 1.2),
    ("tap", 397.2, 497.6),
    ("expect", "sound", "light.mp3"),
    ("wait", 4.2),
    ("drag", 645.6, 73.9, 449.2, 228, 20),
    ("expect", "sound", "water_suck.mp3"),
    ("wait", 5.2),
    ("expect", "sound", "Change_Sound.mp3"),
]
SCRIPT_DEFAULT_ADS = ["banner=0", "interstitial=never", "reward=never", "icon=never"]
# The game's design space, which fills the canvas exactly, origin bottom-left.
DESIGN_W, DESIGN_H = 768, 1024


def write_script(folder, name, steps, store=(), screen=None):
    """`steps` as the play script `folder`/`name`, with `store` lines (what
    an earlier visit kept) and the window's size in pixels (the page's
    drawing buffer, which the ad calls' pixel places follow) before them."""
    lines = [f"screen {screen[0]} {screen[1]}"] if screen else []
    lines += [f"store {line}" for line in store]
    lines += [" ".join(str(word) for word in step) for step in steps]
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    return path


def page_query(steps):
    """The address's query that sets the page up as the steps before
    `launch` set the headless host up."""
    ads, seed = list(SCRIPT_DEFAULT_ADS), "1"
    for step in steps:
        if step[0] == "launch":
            break
        if step[0] == "ads":
            ads += step[1:]
        elif step[0] == "seed":
            seed = str(step[1])
    return "&".join(["clock=test", "ad-cards=off", f"seed={seed}"] + [f"ad={a}" for a in ads])


def open_page(browser, address, steps):
    """The page on its test clock, set up for `steps`."""
    pp.open_ready(browser, f"{address}?{page_query(steps)}")


def page_trace(browser):
    browser.evaluate("0")  # the console's messages come in with an answer
    return pp.trace_lines(browser.console_lines())


def kept_store(browser):
    """The store's values the page holds (read from IndexedDB) as KEY=VALUE."""
    text = browser.evaluate("""(function () {
        try { return Module.FS.readFile("/store/store.txt", { encoding: "utf8" }); }
        catch (e) { return ""; } })()""")
    # Lines "b KEY true" and "i KEY 7" between a header and a checksum line.
    kept = []
    for line in text.splitlines():
        words = line.split(" ")
        if len(words) == 3 and words[0] in ("b", "i"):
            kept.append(f"{words[1]}={words[2]}")
    return kept


def serve_scripts_offline(browser, folder):
    """With the page's server stopped, the page's requests for scripts/ are
    answered by the test from `folder`; every other file must come from the
    service worker."""
    root = os.path.realpath(folder)

    def answer(params):
        name = urllib.parse.urlparse(params["request"]["url"]).path.split("/scripts/", 1)[1]
        path = os.path.realpath(os.path.join(root, urllib.parse.unquote(name)))
        body, code = b"", 404
        if path.startswith(root + os.sep) and os.path.isfile(path):
            with open(path, "rb") as f:
                body, code = f.read(), 200
        browser.call("Fetch.fulfillRequest", requestId=params["requestId"], responseCode=code,
                     responseHeaders=[{"name": "Content-Type", "value": "text/plain"}],
                     body=base64.b64encode(body).decode())

    browser.on("Fetch.requestPaused", answer)
    browser.call("Fetch.enable", patterns=[{"urlPattern": "*/scripts/*"}])


class Player:
    """Plays steps on the page's test clock: steps of 1/60 s, and the finger
    as the mouse or as a touch (touch emulation on)."""

    def __init__(self, browser, touch=False):
        self.browser = browser
        self.touch = touch
        self.others = []
        # Between moves of the first finger, what a test does with a second one.
        self.between_moves = None
        self.measure()

    def measure(self):
        """Design points to the page's CSS pixels, from the canvas's box now."""
        left, top, width, height = self.browser.evaluate("""(function () {
            const r = Module.canvas.getBoundingClientRect();
            return [r.left, r.top, r.width, r.height];
        })()""")
        self.place = lambda x, y: (left + width * x / DESIGN_W,
                                   top + height * (1 - y / DESIGN_H))

    def step(self, ticks=1, draw=False):
        self.browser.evaluate(f"Module._dentist_step({ticks}, {int(draw)})")

    def finger(self, phase, x, y, others=()):
        """The first finger at design point (x, y); `others` are the further
        fingers down with it, in CSS pixels: one more than before is put
        down, one fewer is lifted."""
        px, py = self.place(float(x), float(y))
        if not self.touch:
            kind = {"down": "mousePressed", "move": "mouseMoved", "up": "mouseReleased"}[phase]
            self.browser.call("Input.dispatchMouseEvent", type=kind, x=px, y=py, button="left",
                              buttons=0 if phase == "up" else 1, clickCount=1)
            return
        others = list(others)
        first = [] if phase == "up" else [{"x": px, "y": py, "id": 0}]
        if phase == "move" and len(others) != len(self.others):
            kind = "touchStart" if len(others) > len(self.others) else "touchMove"
        else:
            kind = {"down": "touchStart", "move": "touchMove", "up": "touchEnd"}[phase]
        points = first + [{"x": ox, "y": oy, "id": i + 1} for i, (ox, oy) in enumerate(others)]
        self.others = others
        self.browser.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def play(self, step):
        n, a = step[0], step[1:]
        if n == "wait":
            self.step(round(float(a[0]) * 60), draw=True)
        elif n == "tap":
            self.finger("down", a[0], a[1])
            self.step()
            self.finger("up", a[0], a[1])
        elif n == "drag":
            x1, y1, x2, y2 = (float(v) for v in a[:4])
            steps = int(a[4])
            self.finger("down", x1, y1)
            for i in range(1, steps + 1):
                self.step()
                t = i / steps
                x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
                others = self.between_moves(i, steps) if self.between_moves else ()
                self.finger("move", x, y, others)
            self.finger("up", x2, y2)
        elif n == "key":
            for kind in ("keyDown", "keyUp"):
                self.browser.call("Input.dispatchKeyEvent", type=kind, key="Escape",
                                  code="Escape", windowsVirtualKeyCode=27)
        elif n not in ("seed", "ads", "launch", "expect"):
            # The address sets up the first three; the headless run checks the last.
            raise RuntimeError(f"the app tests cannot play '{' '.join(map(str, step))}'")

    def play_all(self, steps):
        for step in steps:
            self.play(step)


def first(steps, *words):
    """The index of the first step that begins with `words`."""
    return next(i for i, step in enumerate(steps) if step[:len(words)] == words)


def evaluate_async(browser, expression):
    """The value of an expression that may give a promise, once it settles."""
    result = browser.call("Runtime.evaluate", expression=expression, returnByValue=True,
                          awaitPromise=True)
    if "exceptionDetails" in result:
        raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
    return result.get("result", {}).get("value")


def run_app_test(play, domains=("Runtime", "Page"), serve=lambda page, work: page):
    """The command line every app test has (--page DIR --dentist PATH --work
    DIR), a fresh work folder with the play scripts the test writes in
    `run.scripts` (served under scripts/), the page served from what `serve`
    makes of the page folder, and a browser at 768 x 1024; `play(run)` says
    whether the test passed. Exit status 0 passed, 1 failed, 77 skipped."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--dentist", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    chromium, status = pp.start_or_skip("chromium", args.page)
    if status is not None:
        return status
    import cdp
    run = SimpleNamespace(page=os.path.abspath(args.page), dentist=os.path.abspath(args.dentist),
                          work=os.path.abspath(args.work), browser=None, server=None)
    run.scripts = os.path.join(run.work, "scripts")
    shutil.rmtree(run.work, ignore_errors=True)
    os.makedirs(run.scripts)
    log = open(os.path.join(run.work, "chromium.log"), "w")
    passed = False
    try:
        run.server = pp.Server(serve(run.page, run.work), log, scripts=run.scripts)
        run.browser = cdp.Browser(chromium, run.work, log)
        run.browser.address = run.server.address
        for domain in domains:
            run.browser.call(f"{domain}.enable")
        run.browser.call("Emulation.setDeviceMetricsOverride", width=768, height=1024,
                         deviceScaleFactor=1, mobile=False)
        passed = play(run)
    except Exception as e:
        print(f"failed: {e}")
    finally:
        if run.browser:
            run.browser.close()
        if run.server:
            run.server.stop()
        log.close()
    return 0 if passed else 1


def play_script_page(run, name, steps, store=()):
    """`steps` written as a script, played by the page's own runner (as
    ?script=) and by the headless host: whether the runner ended well and
    its trace was the headless host's, and what the page said."""
    path = write_script(run.scripts, name, steps, store=store)
    expected = pp.headless_trace(run.dentist, path, run.work)
    pp.open_script_page(run.browser, run.browser.address, name)
    status, said = pp.play_to_end(run.browser, name)
    return pp.compare(name, expected, pp.trace_lines(said)) and status == 0, said
