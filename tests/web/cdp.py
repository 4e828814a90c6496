"""A small client for Chromium's DevTools protocol: starts headless Chromium
on a profile and temporary folder of its own, talks to its one page over a
websocket (Debian's python3-websocket), and ends it by its process id."""
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket


class StartFailed(RuntimeError):
    """Chromium ended or opened no debugging port; the message quotes it."""


def chromium_flags(profile):
    flags = [
        "--headless=new",
        "--use-angle=swiftshader",
        "--enable-unsafe-swiftshader",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--disable-quic",
        "--no-first-run",
        "--no-default-browser-check",
        "--mute-audio",
        # Containers often give /dev/shm only 64 MB.
        "--disable-dev-shm-usage",
        "--remote-debugging-port=0",
        "--remote-allow-origins=*",
        f"--user-data-dir={profile}",
        "--window-size=768,1024",
    ]
    # Chromium refuses to start as root inside its own sandbox.
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    return flags


class Browser:
    def __init__(self, chromium, folder, log):
        self.folder = folder
        self.log = log
        profile = os.path.join(folder, "profile")
        # Chromium's single-instance socket lives in TMPDIR, and a socket path
        # may be at most 107 bytes: under a deep build folder it dies at once
        # ("Socket path too long"). So its temporary folder is a short one.
        self.scratch = scratch = tempfile.mkdtemp(prefix="dentist-chromium-", dir=short_temp_root())
        shutil.rmtree(profile, ignore_errors=True)
        os.makedirs(profile)
        env = dict(os.environ, TMPDIR=scratch, HOME=folder)
        log.flush()
        log_start = log.tell()
        self.process = subprocess.Popen(
            [chromium, *chromium_flags(profile), "about:blank"],
            stdout=log, stderr=log, stdin=subprocess.DEVNULL, env=env)
        self.next_id = 0
        self.events = []
        self.answers = {}
        self.handlers = {}
        try:
            port = self._wait_for_port(os.path.join(profile, "DevToolsActivePort"))
            self.socket = websocket.create_connection(self._page_socket(port), timeout=60)
        except StartFailed as e:
            self._end()
            raise StartFailed(f"{e}; {self._said_since(log_start)}") from None
        except BaseException:
            self._end()
            raise

    def _said_since(self, offset):
        """Chromium's fatal and error lines written since `offset`, without
        the D-Bus complaints every headless start makes."""
        try:
            with open(self.log.name, errors="replace") as f:
                f.seek(offset)
                lines = [l.strip() for l in f if ("FATAL" in l or "ERROR" in l) and "dbus" not in l]
        except OSError:
            return "its log cannot be read"
        return " | ".join(lines[-5:]) or "it said nothing"

    def _wait_for_port(self, file, seconds=30):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise StartFailed(f"chromium ended at once (exit {self.process.returncode})")
            try:
                with open(file) as f:
                    return int(f.readline())
            except (OSError, ValueError):
                time.sleep(0.1)
        raise StartFailed("chromium opened no debugging port")

    def _page_socket(self, port, seconds=30):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as answer:
                pages = [t for t in json.load(answer) if t.get("type") == "page"]
            if pages:
                return pages[0]["webSocketDebuggerUrl"]
            time.sleep(0.1)
        raise RuntimeError("chromium shows no page")

    def call(self, method, **params):
        self.next_id += 1
        mine = self.next_id
        self.socket.send(json.dumps({"id": mine, "method": method, "params": params}))
        while mine not in self.answers:
            self._take(json.loads(self.socket.recv()))
        message = self.answers.pop(mine)
        if "error" in message:
            raise RuntimeError(f"{method}: {message['error']}")
        return message.get("result", {})

    def on(self, method, handler):
        """Events `method` go to `handler(params)` as they come, not to
        `events`; the handler may call the browser (an answer it reads
        first is kept for the call that waits for it)."""
        self.handlers[method] = handler

    def _take(self, message):
        if "id" in message:
            self.answers[message["id"]] = message
        elif message.get("method") in self.handlers:
            self.handlers[message["method"]](message.get("params", {}))
        elif "method" in message:
            self.events.append(message)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result.get("result", {}).get("value")

    def wait_for(self, expression, seconds=60):
        self.wait_until(lambda: self.evaluate(expression), seconds, expression)

    def wait_until(self, condition, seconds=60, what="what was waited for"):
        """Polls `condition` (which may talk to the page) until it holds."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if condition():
                return
            time.sleep(0.05)
        raise RuntimeError(f"the page never had {what}")

    def console_lines(self):
        """What the page wrote with console.log and friends, in order; read once."""
        lines = []
        for e in self.events:
            if e["method"] == "Runtime.consoleAPICalled":
                lines.append(" ".join(str(a.get("value", "")) for a in e["params"]["args"]))
        self.events = [e for e in self.events if e["method"] != "Runtime.consoleAPICalled"]
        return lines

    def close(self):
        try:
            self.socket.close()
        except Exception:
            pass
        self._end()

    def _end(self):
        end_process(self.process)
        shutil.rmtree(self.scratch, ignore_errors=True)


def short_temp_root():
    """/tmp where it can be written, else the system's own temporary folder."""
    return "/tmp" if os.access("/tmp", os.W_OK) else None


def end_process(process, seconds=10):
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
