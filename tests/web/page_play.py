"""What every browser test of the page shares: whether the browser, the
websocket module and a fresh page are there; the headless host's trace of a
play script and the trace lines both hosts report; a page playing a script
named in its address (?script=) to its end by its own runner; and sound
files for the page's file system."""
import math
import os
import shutil
import struct
import subprocess
import sys

import page_fresh

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "../.."))
# The page holds the asset folder at the path it was built from.
ASSETS = os.path.join(ROOT, "assets")
# What the trace holds that both hosts report; "missing sound" comes from the
# headless runner's own check and "expect" from its checks.
COMPARED = ("scene ", "sound ", "effect ", "music ", "store ", "ad ", "missing picture",
            "missing particle", "exit")
# A whole game plays in well under this on two loaded cores.
SCRIPT_SECONDS = 300


def start_or_skip(chromium, page):
    """(Chromium's path, None), or (None, the exit status to end with): no
    Chromium or no websocket module is a skip, and a missing or stale page a
    skip or, where the test command asks for the page, a failure."""
    found = shutil.which(chromium)
    if not found:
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
    return found, None


class Server:
    """scripts/serve_web.py on a folder, with the play scripts in `scripts`
    served under scripts/; stop() and start() keep its port."""

    def __init__(self, folder, log, scripts=None):
        self.folder = folder
        self.scripts = scripts
        self.log = log
        self.port = 0
        self.process = None
        self.start()

    def start(self):
        extra = ["--scripts", self.scripts] if self.scripts else []
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(ROOT, "scripts/serve_web.py"), self.folder,
             "--port", str(self.port), *extra],
            stdout=subprocess.PIPE, stderr=self.log, stdin=subprocess.DEVNULL, text=True)
        address = self.process.stdout.readline().strip()
        if not address.startswith("http://127.0.0.1:"):
            self.stop()
            raise RuntimeError("the page server did not start")
        self.address = address
        self.port = int(address.split(":")[2].split("/")[0])

    def stop(self):
        import cdp
        cdp.end_process(self.process)


def trace_lines(lines):
    out = []
    for line in lines:
        time, _, event = line.partition(" ")
        if time.replace(".", "", 1).isdigit() and event.startswith(COMPARED):
            out.append(line.strip())
    return out


def headless_trace(dentist, script, folder, render=False):
    """The headless host's trace of `script`; with `render`, drawn offscreen
    where the machine can, so its screenshots land in `folder`."""
    tries = [([], script)]
    if render:
        # Without a renderer a screenshot line fails the run, so the second
        # try plays a copy of the script without them.
        plain = os.path.join(folder, os.path.basename(script) + ".no-screenshots")
        with open(script) as original, open(plain, "w") as copy:
            copy.writelines(l for l in original if not l.lstrip().startswith("screenshot"))
        tries = [(["--render"], script), ([], plain)]
    for extra, played in tries:
        run = subprocess.run([dentist, "--headless", *extra, "--script", played], cwd=folder,
                             capture_output=True, text=True, timeout=300)
        if run.returncode == 0:
            return trace_lines(run.stdout.splitlines())
    raise RuntimeError(f"{script} fails on the headless host:\n{run.stdout}{run.stderr}")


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


def running_scene(trace):
    """The scene the trace's scene lines leave running ("" before any)."""
    scenes = []
    for line in trace:
        words = line.split()
        if words[1:2] != ["scene"]:
            continue
        if words[2] in ("run", "replace"):
            scenes[-1:] = [words[3]]
        elif words[2] == "push":
            scenes.append(words[3])
        elif words[2:] == ["pop"]:
            scenes.pop()
    return scenes[-1] if scenes else ""


def open_ready(browser, address):
    """The page at `address`, loaded and ready for the test; what the browser
    said before is dropped, so the console holds this visit's words only."""
    browser.console_lines()
    browser.call("Page.navigate", url=address)
    browser.wait_for("typeof Module !== 'undefined' && Module.dentistReady === true")


def open_script_page(browser, base, script):
    """The page with `script` (a path under the server's scripts/) named in
    its address, read and waiting for its first click."""
    open_ready(browser, f"{base}?script=scripts/{script}")


def click_canvas(browser):
    """The first press on the page: sound may start, and the script plays."""
    x, y = browser.evaluate("""(function () {
        const r = Module.canvas.getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];
    })()""")
    for kind in ("mousePressed", "mouseReleased"):
        browser.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                     buttons=1 if kind == "mousePressed" else 0, clickCount=1)


def play_to_end(browser, name, seconds=SCRIPT_SECONDS):
    """Clicks the script page and waits for its runner's end: (its exit
    status, everything the page said). What it kept is in the browser's
    storage by then."""
    click_canvas(browser)
    said = []

    def script_over():
        browser.evaluate("0")  # the console's messages come in with an answer
        said.extend(browser.console_lines())
        # A page that aborted plays no further.
        return any("Aborted(" in line for line in said) or browser.evaluate(
            "Module.dentistScriptStatus !== undefined")

    try:
        browser.wait_until(script_over, seconds=seconds, what=f"the end of {name}")
    except RuntimeError:
        print(f"{name}: the page's last words:")
        print("\n".join("  " + line for line in said[-20:]))
        raise
    status = browser.evaluate("Module.dentistScriptStatus")
    if status != 0:
        print(f"{name}: the page's runner ended with status {status}:")
        print("\n".join("  " + line for line in said[-20:]))
    browser.wait_for("!Module.dentistStoreBusy()")
    browser.evaluate("0")
    said.extend(browser.console_lines())
    return status, said


def tone_wav(seconds=0.2, rate=8000, claimed=None):
    """A short tone as a 16-bit mono WAV, a sound file the browser can
    decode; `claimed` is the data size its header says, true or not."""
    samples = b"".join(struct.pack("<h", int(8000 * math.sin(2 * math.pi * 440 * i / rate)))
                       for i in range(int(seconds * rate)))
    size = len(samples) if claimed is None else claimed
    return struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + size, b"WAVE", b"fmt ", 16, 1, 1,
                       rate, rate * 2, 2, 16, b"data", size) + samples


def sounds_played(trace):
    """The names of the sound and music files the trace plays."""
    names = set()
    for line in trace:
        words = line.split()
        if words[1] == "sound":
            names.add(words[2])
        elif words[1:3] == ["music", "play"]:
            names.add(words[3])
    return names


def write_sound_files(browser, files):
    """Writes `files` (name: bytes) into the page's sound folder."""
    import base64
    import json
    payload = {name: base64.b64encode(data).decode() for name, data in files.items()}
    browser.evaluate(f"""(function () {{
        const files = {json.dumps(payload)};
        Module.FS.mkdirTree({json.dumps(ASSETS + "/sounds")});
        for (const name in files)
            Module.FS.writeFile({json.dumps(ASSETS + "/sounds/")} + name,
                                Uint8Array.from(atob(files[name]), c => c.charCodeAt(0)));
    }})()""")
