#!/usr/bin/python3
"""The page's tools that need no browser: the page server sends gzip only to
a browser that accepts it, the same bytes either way, and 304 for a file the
browser holds; the service worker's file list names each file's digest and a
build that changes with any file; a page older than its sources, or missing,
is a skip alone and a failure where the test command asks for the page."""
import hashlib
import gzip
import os
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.error
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "../.."))
sys.path.insert(0, HERE)
import page_fresh  # noqa: E402


class ServerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.script = ("let game = 'dentist';\n" * 400).encode()
        with open(os.path.join(cls.folder.name, "dentist.js"), "wb") as f:
            f.write(cls.script)
        with open(os.path.join(cls.folder.name, "tiny.js"), "wb") as f:
            f.write(b"1;")
        cls.server = subprocess.Popen(
            [sys.executable, os.path.join(ROOT, "scripts/serve_web.py"), cls.folder.name],
            stdout=subprocess.PIPE, text=True)
        cls.base = cls.server.stdout.readline().strip().rsplit("/", 1)[0]

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.folder.cleanup()

    def get(self, name, **headers):
        request = urllib.request.Request(f"{self.base}/{name}", headers=headers)
        try:
            with urllib.request.urlopen(request) as answer:
                return answer.status, dict(answer.headers), answer.read()
        except urllib.error.HTTPError as e:
            return e.code, dict(e.headers), b""

    def test_gzip_only_where_accepted(self):
        cases = [("gzip, deflate, br", "gzip"), ("br;q=1.0, gzip;q=0.8", "gzip"),
                 ("", None), ("identity", None), ("x-gzip-not", None)]
        for accepted, encoding in cases:
            with self.subTest(accepted=accepted):
                status, headers, body = self.get("dentist.js", **{"Accept-Encoding": accepted})
                self.assertEqual(status, 200)
                self.assertEqual(headers.get("Content-Encoding"), encoding)
                self.assertEqual(int(headers["Content-Length"]), len(body))
                self.assertEqual(gzip.decompress(body) if encoding else body, self.script)

    def test_small_file_sent_as_is(self):
        status, headers, body = self.get("tiny.js", **{"Accept-Encoding": "gzip"})
        self.assertEqual((status, headers.get("Content-Encoding"), body), (200, None, b"1;"))

    def test_unchanged_file_is_not_sent_again(self):
        _, headers, _ = self.get("dentist.js", **{"Accept-Encoding": "gzip"})
        self.assertEqual(headers["Cache-Control"], "no-cache")
        status, _, body = self.get("dentist.js", **{"If-None-Match": headers["ETag"]})
        self.assertEqual((status, body), (304, b""))
        status, _, _ = self.get("dentist.js", **{"If-None-Match": '"another"'})
        self.assertEqual(status, 200)

    def test_changed_file_is_sent_again_though_the_same_size(self):
        path = os.path.join(self.folder.name, "dentist.js")
        _, before, _ = self.get("dentist.js")
        changed = self.script.replace(b"dentist", b"Dentist", 1)
        with open(path, "wb") as f:
            f.write(changed)
        later = time.time() + 5
        os.utime(path, (later, later))
        try:
            status, _, body = self.get("dentist.js", **{"If-None-Match": before["ETag"]})
            self.assertEqual((status, body), (200, changed))
            status, headers, body = self.get("dentist.js", **{"Accept-Encoding": "gzip"})
            self.assertEqual(gzip.decompress(body), changed)
        finally:
            with open(path, "wb") as f:
                f.write(self.script)

    def test_missing_file(self):
        self.assertEqual(self.get("nothing.js", **{"Accept-Encoding": "gzip"})[0], 404)


class ServiceWorkerListTest(unittest.TestCase):
    NAMES = ["dentist.html", "dentist.js", "dentist.wasm", "dentist.data", "dentist-sounds.json",
             "dentist-sounds.bin", "manifest.webmanifest",
             "icons/favicon-32.png", "icons/icon-192.png", "icons/icon-512.png",
             "icons/icon-maskable-512.png"]

    def make(self, folder):
        subprocess.run([sys.executable, os.path.join(ROOT, "hosts/web/make_service_worker.py"),
                        os.path.join(ROOT, "hosts/web/sw.js"), folder], check=True)
        with open(os.path.join(folder, "sw.js")) as f:
            return f.read()

    def test_each_file_digest_and_a_build_per_content(self):
        with tempfile.TemporaryDirectory() as folder:
            os.makedirs(os.path.join(folder, "icons"))
            for name in self.NAMES:
                with open(os.path.join(folder, name), "w") as f:
                    f.write(name)
            first = self.make(folder)
            for name in self.NAMES:
                self.assertIn(f'"{name}": "{hashlib.sha256(name.encode()).hexdigest()}"', first)
            self.assertNotIn("@BUILD@", first)
            self.assertNotIn("@FILES@", first)
            with open(os.path.join(folder, "dentist.data"), "w") as f:
                f.write("another sound")
            second = self.make(folder)
            build = lambda text: text.split('const BUILD = "', 1)[1].split('"', 1)[0]
            self.assertNotEqual(build(first), build(second))
            self.assertEqual(self.make(folder), second)

    def test_missing_file_fails_the_build(self):
        with tempfile.TemporaryDirectory() as folder:
            run = subprocess.run([sys.executable,
                                  os.path.join(ROOT, "hosts/web/make_service_worker.py"),
                                  os.path.join(ROOT, "hosts/web/sw.js"), folder],
                                 capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertIn("dentist.html", run.stderr)


class PageFreshTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.TemporaryDirectory()
        self.page = os.path.join(self.root.name, "page")
        os.makedirs(self.page)
        os.makedirs(os.path.join(self.root.name, "game"))
        self.source = os.path.join(self.root.name, "game", "Level.cpp")
        with open(self.source, "w") as f:
            f.write("int level;\n")
        self.old_env = os.environ.get("DENTIST_NEED_WEB_PAGE")

    def tearDown(self):
        if self.old_env is None:
            os.environ.pop("DENTIST_NEED_WEB_PAGE", None)
        else:
            os.environ["DENTIST_NEED_WEB_PAGE"] = self.old_env
        self.root.cleanup()

    def build(self, when, stamp=None):
        html = os.path.join(self.page, "dentist.html")
        with open(html, "w") as f:
            f.write("<html>")
        os.utime(html, (when, when))
        if stamp is not None:
            path = os.path.join(self.page, page_fresh.STAMP)
            open(path, "w").close()
            os.utime(path, (stamp, stamp))

    def check(self, needed):
        os.environ["DENTIST_NEED_WEB_PAGE"] = "1" if needed else "0"
        return page_fresh.check(self.page, self.root.name)

    def test_cases(self):
        source_time = os.path.getmtime(self.source)
        cases = [
            ("missing", None, None, 77, 1),
            ("newer than its sources", source_time + 10, None, None, None),
            ("older than a source", source_time - 10, None, 77, 1),
            ("linked earlier, built since", source_time - 10, source_time + 10, None, None),
            ("stamped before a source changed", source_time - 20, source_time - 10, 77, 1),
        ]
        for name, built, stamp, alone, needed in cases:
            with self.subTest(name):
                for file in os.listdir(self.page):
                    os.remove(os.path.join(self.page, file))
                if built is not None:
                    self.build(built, stamp)
                self.assertEqual(self.check(False), alone)
                self.assertEqual(self.check(True), needed)


if __name__ == "__main__":
    unittest.main()
