#!/usr/bin/python3
"""The page as an installed app, in headless Chromium: it reports no
installability errors and its manifest's icons load at their stated sizes;
after one visit with the network it plays with the server stopped, its store
kept; the history back reaches the game as the back key in a level and
leaves the page from the title screen; a server half way
through an upload (a new worker, an old file) changes nothing, and a whole new
build is taken on the next visit with the network, every file of it and none
of the old, the store untouched. Each visit's trace is the headless host's.

usage: test_app_offline.py --page DIR --dentist PATH --work DIR
Exit status 0 passed, 1 failed, 77 skipped (page_play.start_or_skip)."""
import base64
import hashlib
import os
import shutil
import struct
import subprocess
import sys

import page_driver as pd
import page_play as pp

ROAD = pd.ROAD
PAGE_FILES = ["dentist.html", "dentist.js", "dentist.wasm", "dentist.data", "dentist-sounds.json",
              "dentist-sounds.bin", "sw.js",
              "manifest.webmanifest", "icons"]
BUILD_B_MARK = "<!-- the second build -->"


def copy_page(page, folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name in PAGE_FILES:
        source = os.path.join(page, name)
        if os.path.isdir(source):
            shutil.copytree(source, os.path.join(folder, name))
        else:
            shutil.copy2(source, folder)


def make_build_b(served_a, folder):
    """Build A with one file changed (the page) and its worker written again."""
    copy_page(served_a, folder)
    html = os.path.join(folder, "dentist.html")
    with open(html) as f:
        text = f.read()
    with open(html, "w") as f:
        f.write(text.replace("</body>", BUILD_B_MARK + "\n</body>"))
    subprocess.run([sys.executable, os.path.join(pp.ROOT, "hosts/web/make_service_worker.py"),
                    os.path.join(pp.ROOT, "hosts/web/sw.js"), folder], check=True)


def build_name(folder):
    with open(os.path.join(folder, "sw.js")) as f:
        for line in f:
            if line.startswith("const BUILD = "):
                return "dentist-" + line.split('"')[1]
    raise RuntimeError(f"{folder}/sw.js names no build")


def cache_names(browser):
    return pd.evaluate_async(browser, "caches.keys()")


def check_installable(browser):
    errors = browser.call("Page.getInstallabilityErrors").get("installabilityErrors", [])
    if errors:
        raise RuntimeError(f"Chromium finds the page not installable: {errors}")
    manifest = browser.call("Page.getAppManifest")
    if manifest.get("errors"):
        raise RuntimeError(f"the manifest has errors: {manifest['errors']}")
    import json
    icons = json.loads(manifest["data"])["icons"]
    purposes = set()
    for icon in icons:
        data = base64.b64decode(pd.evaluate_async(browser, f"""fetch({json.dumps(icon['src'])})
            .then(r => r.ok ? r.arrayBuffer() : Promise.reject(r.status))
            .then(b => btoa(String.fromCharCode(...new Uint8Array(b))))"""))
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise RuntimeError(f"icon {icon['src']} is not a PNG")
        width, height = struct.unpack(">II", data[16:24])
        if f"{width}x{height}" != icon["sizes"]:
            raise RuntimeError(f"icon {icon['src']} is {width}x{height}, not {icon['sizes']}")
        purposes.add(icon.get("purpose", "any"))
        print(f"icon {icon['src']}: {icon['sizes']} ({icon.get('purpose', 'any')})")
    if not {"any", "maskable"} <= purposes:
        raise RuntimeError(f"the manifest's icons are for {purposes}, not any and maskable")
    favicon = pd.evaluate_async(browser, """fetch(document.querySelector("link[rel=icon]").href)
        .then(r => r.status)""")
    if favicon != 200:
        raise RuntimeError(f"the favicon answers {favicon}")


def errors_seen(browser):
    """Console errors, uncaught exceptions and failed loads since the last call."""
    said = []
    for e in browser.events:
        m, p = e["method"], e["params"]
        if m == "Runtime.exceptionThrown":
            said.append(p["exceptionDetails"].get("text", "exception"))
        elif m == "Runtime.consoleAPICalled" and p["type"] == "error":
            said.append(" ".join(str(a.get("value", "")) for a in p["args"]))
        elif m == "Log.entryAdded" and p["entry"]["level"] == "error":
            said.append(p["entry"]["text"])
    browser.events = [e for e in browser.events
                      if e["method"] not in ("Runtime.exceptionThrown", "Log.entryAdded")]
    return said


def transferred(browser):
    """Bytes the page's loads took on the wire since the last call."""
    total = sum(e["params"]["encodedDataLength"] for e in browser.events
                if e["method"] == "Network.loadingFinished")
    browser.events = [e for e in browser.events if not e["method"].startswith("Network.")]
    return total


def served_by_worker(browser):
    """The page's files this load asked for, each with whether the worker answered."""
    answers = {}
    for e in browser.events:
        if e["method"] == "Network.responseReceived":
            name = e["params"]["response"]["url"].split("?")[0].rsplit("/", 1)[-1]
            answers[name] = e["params"]["response"].get("fromServiceWorker", False)
    return answers


def visit(browser, address):
    """The page opened on its test clock, left alone."""
    pd.open_page(browser, address, ROAD)
    return browser.evaluate("Module.dentistFirstFrameMs || 0")


def wait_for_worker(browser, build):
    browser.wait_until(lambda: cache_names(browser) == [build], 60, f"only the cache {build}")
    browser.wait_for("navigator.serviceWorker.controller !== null")


def back_in_level(run, kept):
    """The browser's history back in a level opens the exit pop-up, as the
    back key does on the headless host."""
    browser = run.browser
    script = pd.write_script(run.scripts, "history_back.script",
                             ROAD + [("wait", 2), ("key", "back"), ("wait", 1)], store=kept)
    expected = pp.headless_trace(run.dentist, script, run.work)
    pd.open_page(browser, browser.address, ROAD)
    browser.wait_for("Module.dentistFirstFrameMs > 0")
    first_frame = browser.evaluate("Module.dentistFirstFrameMs")
    print(f"offline visit: the first frame came {first_frame:.0f} ms after the page began to load")
    player = pd.Player(browser)
    player.play_all(ROAD + [("wait", 2)])
    if not browser.evaluate("history.state !== null && history.state.dentist === 'game'"):
        raise RuntimeError("the page put no history entry of its own on top while playing")
    backs = browser.evaluate("Module.dentistHistoryBacks || 0")
    browser.evaluate("history.back()")
    browser.wait_for(f"(Module.dentistHistoryBacks || 0) > {backs} && "
                     "history.state !== null && history.state.dentist === 'game'")
    player.step(60, draw=True)
    got = pd.page_trace(browser)
    if not any("scene push Exit_PopUp_Ad_View" in l for l in got):
        print("history back: the exit pop-up did not open")
        return False
    return pp.compare("history back", expected, got)


def back_on_title(browser, address):
    """On the title screen, which has no use for the back key, the history
    back leaves the page for the one before it."""
    browser.call("Page.navigate", url="about:blank")
    browser.wait_for("location.href === 'about:blank'")
    pd.open_page(browser, address, ROAD)
    pd.Player(browser).play_all(ROAD[:pd.first(ROAD, "tap")])
    scene = pp.running_scene(pd.page_trace(browser))
    if scene != "main_screen":
        raise RuntimeError(f"the road is on {scene!r}, not the title screen")
    for kind in ("keyDown", "keyUp"):  # a first key press, as a player's first touch
        browser.call("Input.dispatchKeyEvent", type=kind, key="Shift", code="ShiftLeft",
                     windowsVirtualKeyCode=16)
    if not browser.evaluate("history.state !== null && history.state.dentist === 'game'"):
        print("back on the title screen: the first key press put no history entry on top")
        return False
    browser.evaluate("history.back()")

    def left():
        try:
            return browser.evaluate("location.href") == "about:blank"
        except RuntimeError:
            return False  # asked while the page was going
    try:
        browser.wait_until(left, 10, "the page before")
    except RuntimeError:
        print(f"back on the title screen: the page was not left ({browser.evaluate('location.href')})")
        return False
    print("back on the title screen: the page was left")
    return True


def serve_build_a(page, work):
    """Build A, a copy of the page, is served; build B waits beside it."""
    copy_page(page, os.path.join(work, "build-a"))
    make_build_b(os.path.join(work, "build-a"), os.path.join(work, "build-b"))
    return os.path.join(work, "build-a")


def play(run):
    browser, server, work = run.browser, run.server, run.work
    served_a, served_b = os.path.join(work, "build-a"), os.path.join(work, "build-b")
    build_a, build_b = build_name(served_a), build_name(served_b)
    address = server.address

    # The first visit, with the network, plays the road by the page's runner.
    passed, _ = pd.play_script_page(run, "first_visit.script", ROAD)
    wait_for_worker(browser, build_a)
    print(f"first visit: {transferred(browser)} bytes transferred for the page's loads")
    check_installable(browser)
    said = errors_seen(browser)
    if said:
        print(f"first visit: errors on a clean load: {said}")
        passed = False

    # The second visit with the server stopped: the page and its files come
    # from the worker, the script from the test; the runner holds the kept
    # store to the first visit's.
    kept = pd.kept_store(browser)
    pd.write_script(run.scripts, "offline_visit.script", ROAD, store=kept)
    expected = pp.headless_trace(run.dentist, os.path.join(run.scripts, "offline_visit.script"),
                                 work)
    server.stop()
    pd.serve_scripts_offline(browser, run.scripts)
    pp.open_script_page(browser, address, "offline_visit.script")
    browser.wait_for("Module.dentistSoundsArrived === true", 30)
    kept = pd.kept_store(browser)
    if "LevelPlay1=1" not in kept or "FirstTimeRateUs=true" not in kept:
        print(f"offline visit: the store lost the first visit's plays: {kept}")
        passed = False
    status, said = pp.play_to_end(browser, "offline visit")
    browser.call("Fetch.disable")
    passed = pp.compare("offline visit", expected, pp.trace_lines(said)) and status == 0 and passed

    # The system back, offline too.
    kept = pd.kept_store(browser)
    passed = back_in_level(run, kept) and passed
    browser.wait_for("!Module.dentistStoreBusy()")
    kept = pd.kept_store(browser)
    passed = back_on_title(browser, address) and passed

    # A server half way through an upload: build B's worker, build A's files.
    shutil.copy2(os.path.join(served_b, "sw.js"), os.path.join(served_a, "sw.js"))
    server.start()
    visit(browser, address)
    pd.evaluate_async(browser, "navigator.serviceWorker.getRegistration()"
                      ".then(r => r.update()).then(() => true, () => true)")
    browser.wait_until(lambda: pd.evaluate_async(
        browser, "navigator.serviceWorker.getRegistration().then(r => !r.installing && !r.waiting)"),
        60, "the half-uploaded build turned away")
    if cache_names(browser) != [build_a]:
        print(f"half an upload: the caches are {cache_names(browser)}, not only {build_a}")
        passed = False

    # The whole of build B: taken by the visit with the network, used by the next.
    server.stop()
    server.folder = served_b
    server.start()
    transferred(browser)
    visit(browser, address)
    wait_for_worker(browser, build_b)
    browser.events = []
    visit(browser, address)
    answers = served_by_worker(browser)
    if not browser.evaluate(f"document.documentElement.outerHTML.includes({BUILD_B_MARK!r})"):
        print("update: the page is not build B's")
        passed = False
    for name in ("dentist.html", "dentist.js", "dentist.wasm", "dentist.data"):
        if not answers.get(name):
            print(f"update: {name} was not answered by the worker ({answers})")
            passed = False
    passed = cached_files_are(browser, build_b, served_b) and passed
    if pd.kept_store(browser) != kept:
        print(f"update: the store changed from {kept} to {pd.kept_store(browser)}")
        passed = False
    return passed


def cached_files_are(browser, build, folder):
    """Every file in the build's cache is byte for byte that build's file."""
    import json
    digests = pd.evaluate_async(browser, f"""(async () => {{
        const cache = await caches.open({json.dumps(build)});
        const out = {{}};
        for (const request of await cache.keys()) {{
            const bytes = await (await cache.match(request)).arrayBuffer();
            out[new URL(request.url).pathname.slice(1)] =
                Array.from(new Uint8Array(await crypto.subtle.digest("SHA-256", bytes)),
                           b => b.toString(16).padStart(2, "0")).join("");
        }}
        return out;
    }})()""")
    ok = True
    count = 0
    for name, digest in digests.items():
        with open(os.path.join(folder, name), "rb") as f:
            if hashlib.sha256(f.read()).hexdigest() != digest:
                print(f"update: the cached {name} is not build B's")
                ok = False
        count += 1
    if count < 11:
        print(f"update: the cache holds {count} files: {sorted(digests)}")
        ok = False
    elif ok:
        print(f"update: all {count} cached files are build B's")
    return ok


if __name__ == "__main__":
    sys.exit(pd.run_app_test(play, domains=("Runtime", "Page", "Network", "Log"),
                             serve=serve_build_a))
