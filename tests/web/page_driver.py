"""What the page's app tests share: the page server (stopped and started
again on the same address for offline visits), the headless host's trace of
a play script, and a player that plays a script's commands on the page with
its test clock, by mouse or by touch, at design points."""
import argparse
import json
import os
import shutil
import subprocess
import sys
from types import SimpleNamespace

import page_fresh

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "../.."))
# What both hosts report in the trace (the headless runner's own checks and
# its "missing sound" lines are its alone).
COMPARED = ("scene ", "sound ", "effect ", "music ", "store ", "ad ", "missing picture",
            "missing particle", "exit")
SCRIPT_DEFAULT_ADS = ["banner=0", "interstitial=never", "reward=never", "icon=never"]
SKIP = 77


def start_or_skip(page):
    """Chromium and the websocket module, or the exit status to end with; a
    missing or stale page is a skip, or a failure where the test command
    asks for the page."""
    chromium = shutil.which("chromium")
    if not chromium:
        print("skipped: no chromium (scripts/setup.sh installs it)")
        return None, SKIP
    try:
        import cdp  # noqa: F401
    except ImportError:
        print("skipped: no websocket module for /usr/bin/python3 (python3-websocket)")
        return None, SKIP
    status = page_fresh.check(page)
    if status is not None:
        return None, status
    return chromium, None


class Server:
    """scripts/serve_web.py on a folder; stop() and start() keep its port."""

    def __init__(self, folder, log):
        self.folder = folder
        self.log = log
        self.port = 0
        self.process = None
        self.start()

    def start(self):
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(ROOT, "scripts/serve_web.py"), self.folder,
             "--port", str(self.port)],
            stdout=subprocess.PIPE, stderr=self.log, stdin=subprocess.DEVNULL, text=True)
        address = self.process.stdout.readline().strip()
        if not address.startswith("http://127.0.0.1:"):
            raise RuntimeError("the page server did not start")
        self.address = address
        self.port = int(address.split(":")[2].split("/")[0])

    def stop(self):
        import cdp
        cdp.end_process(self.process)


def parse_script(path, depth=0):
    commands = []
    with open(path) as f:
        for line in f:
            words = line.split("#", 1)[0].split()
            if words and words[0] == "include":
                if depth >= 8:
                    raise RuntimeError(f"{path}: includes nested too deep")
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


def headless_trace(dentist, script, folder, store=(), screen=None):
    """The headless host's trace of `script`, with `store` lines (the kept
    store of an earlier visit) and the window's size in pixels (the page's
    drawing buffer, which the ad calls' pixel places follow) put before it."""
    path = script
    if store or screen:
        path = os.path.join(folder, "set-up-" + os.path.basename(script))
        with open(path, "w") as f:
            if screen:
                f.write(f"screen {screen[0]} {screen[1]}\n")
            f.writelines(f"store {line}\n" for line in store)
            f.write(f"include {os.path.abspath(script)}\n")
    run = subprocess.run([dentist, "--headless", "--script", path], cwd=folder,
                         capture_output=True, text=True, timeout=300)
    if run.returncode != 0:
        raise RuntimeError(f"{script} fails on the headless host:\n{run.stdout}{run.stderr}")
    return trace_lines(run.stdout.splitlines())


def page_query(commands):
    """The address's query that sets the page up as the script's lines before
    `launch` set the headless host up."""
    ads, seed = list(SCRIPT_DEFAULT_ADS), "1"
    for c in commands:
        if c[0] in ("launch", "start"):
            break
        if c[0] == "ads":
            ads += c[1:]
        elif c[0] == "seed":
            seed = c[1]
    return "&".join(["clock=test", "ad-cards=off", f"seed={seed}"] + [f"ad={a}" for a in ads])


def open_page(browser, address, commands):
    browser.console_lines()
    browser.call("Page.navigate", url=f"{address}?{page_query(commands)}")
    browser.wait_for("typeof Module !== 'undefined' && Module.dentistReady === true")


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


def page_trace(browser):
    browser.evaluate("0")  # the console's messages come in with an answer
    return trace_lines(browser.console_lines())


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


class Player:
    """Plays script commands on the page: steps of 1/60 s, and the finger as
    the mouse or as a touch (touch emulation on)."""

    def __init__(self, browser, touch=False):
        self.browser = browser
        self.touch = touch
        self.others = []
        # Between moves of the first finger, what a test does with a second one.
        self.between_moves = None
        self.measure()

    def measure(self):
        """Design points to the page's CSS pixels, from the canvas's box now."""
        to_page = """(function (x, y) {
            const c = Module.canvas, r = c.getBoundingClientRect();
            return [r.left + Module._dentist_design_to_canvas(x, y, 0) * r.width / c.width,
                    r.top + Module._dentist_design_to_canvas(x, y, 1) * r.height / c.height];
        })"""
        x0, y0 = self.browser.evaluate(f"{to_page}(0, 0)")
        x1, y1 = self.browser.evaluate(f"{to_page}(768, 1024)")
        self.place = lambda x, y: (x0 + (x1 - x0) * x / 768, y0 + (y1 - y0) * y / 1024)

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

    def play(self, c):
        n, a = c[0], c[1:]
        if n == "wait":
            self.step(round(float(a[0]) * 60), draw=True)
        elif n in ("down", "move", "up"):
            self.finger(n, a[0], a[1])
        elif n == "tap":
            self.finger("down", a[0], a[1])
            self.step()
            self.finger("up", a[0], a[1])
        elif n in ("drag", "hold-drag"):
            x1, y1, x2, y2 = (float(v) for v in a[:4])
            steps = int(a[4])
            self.finger("down", x1, y1)
            for i in range(1, steps + 1):
                self.step()
                t = i / steps
                x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
                others = self.between_moves(i, steps) if self.between_moves else ()
                self.finger("move", x, y, others)
            if n == "drag":
                self.finger("up", x2, y2)
        elif n == "key":
            for kind in ("keyDown", "keyUp"):
                self.browser.call("Input.dispatchKeyEvent", type=kind, key="Escape",
                                  code="Escape", windowsVirtualKeyCode=27)
        elif n in ("seed", "ads", "launch", "expect", "dump", "screenshot"):
            pass  # the address sets these up; the headless run checks
        else:
            raise RuntimeError(f"the app tests cannot play '{' '.join(c)}'")

    def play_all(self, commands):
        for c in commands:
            self.play(c)


def evaluate_async(browser, expression):
    """The value of an expression that may give a promise, once it settles."""
    result = browser.call("Runtime.evaluate", expression=expression, returnByValue=True,
                          awaitPromise=True)
    if "exceptionDetails" in result:
        raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
    return result.get("result", {}).get("value")


def running_scene(browser):
    return browser.evaluate("Module.UTF8ToString(Module._dentist_running_scene())")


def console_says(lines, words):
    return [l for l in lines if all(w in l for w in words)]


def dump_json(path, value):
    with open(path, "w") as f:
        json.dump(value, f, indent=2)


def run_app_test(play, domains=("Runtime", "Page"), serve=lambda page, work: page):
    """The command line every app test has (--page DIR --dentist PATH --work
    DIR), a fresh work folder, the page served from what `serve` makes of the
    page folder, and a browser at 768 x 1024; `play(run)` says whether the
    test passed. Exit status 0 passed, 1 failed, 77 skipped."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--dentist", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    chromium, status = start_or_skip(args.page)
    if status is not None:
        return status
    import cdp
    run = SimpleNamespace(page=os.path.abspath(args.page), dentist=os.path.abspath(args.dentist),
                          work=os.path.abspath(args.work), browser=None)
    shutil.rmtree(run.work, ignore_errors=True)
    os.makedirs(run.work)
    log = open(os.path.join(run.work, "chromium.log"), "w")
    run.server = Server(serve(run.page, run.work), log)
    passed = False
    try:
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
        run.server.stop()
        log.close()
    return 0 if passed else 1
