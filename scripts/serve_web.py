#!/usr/bin/env python3
"""Serves the built web page's folder on 127.0.0.1, on a free port unless
--port names one, and prints the page's address as its first line. Files are
asked for again on every load (a 304 answers an unchanged one), so a reload
always gets the last build, and every file but pictures and sounds is sent
gzipped to a browser that accepts it. With --scripts DIR the play scripts in
DIR are served beside the page, under scripts/, for the page's ?script=
address."""
import argparse
import functools
import gzip
import http.server
import os
import sys
import threading

# Files already small or already compressed gain nothing from gzip.
SENT_AS_IS = (".png", ".jpg", ".jpeg", ".mp3", ".ogg", ".ico")
SMALLEST_COMPRESSED = 256


class GzipCache:
    """The gzipped bytes of each file, kept while the file is unchanged."""

    def __init__(self):
        self.lock = threading.Lock()
        self.entries = {}

    def get(self, path, stat):
        key = (stat.st_mtime_ns, stat.st_size)
        with self.lock:
            entry = self.entries.get(path)
            if entry and entry[0] == key:
                return entry[1]
        with open(path, "rb") as f:
            data = gzip.compress(f.read(), compresslevel=9, mtime=0)
        with self.lock:
            self.entries[path] = (key, data)
        return data


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".data": "application/octet-stream",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
    }
    gzipped = GzipCache()

    scripts = None

    def translate_path(self, path):
        # The scripts' folder under /scripts/, resolved as the page's own
        # folder is: nothing outside it is reached.
        prefix = "/scripts/"
        if self.scripts and path.startswith(prefix):
            saved = self.directory
            self.directory = self.scripts
            try:
                return super().translate_path(path[len(prefix) - 1:])
            finally:
                self.directory = saved
        return super().translate_path(path)

    def end_headers(self):
        # Kept by the browser, but asked for again each time (a 304 when unchanged).
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if not os.path.isfile(path) or self.path.endswith("/"):
            return super().send_head()
        try:
            stat = os.stat(path)
            tag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}"'
            if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
                self.send_response(304)
                self.send_header("ETag", tag)
                self.end_headers()
                return None
            zipped = self._may_gzip(path, stat)
            if zipped:
                body = self.gzipped.get(path, stat)
            else:
                with open(path, "rb") as f:
                    body = f.read()
        except OSError:
            return super().send_head()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if zipped:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", self.date_time_string(stat.st_mtime))
        self.end_headers()
        return _Bytes(body)

    def _may_gzip(self, path, stat):
        accepted = self.headers.get("Accept-Encoding", "")
        if "gzip" not in [a.split(";")[0].strip() for a in accepted.split(",")]:
            return False
        return not path.endswith(SENT_AS_IS) and stat.st_size >= SMALLEST_COMPRESSED

    def log_message(self, format, *args):
        pass


class _Bytes:
    """What send_head returns for copyfile to read: the gzipped body."""

    def __init__(self, data):
        self.data = data

    def read(self, size=-1):
        data, self.data = self.data, b""
        return data

    def close(self):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--scripts", help="a folder of play scripts to serve under scripts/")
    args = parser.parse_args()
    PageHandler.scripts = os.path.abspath(args.scripts) if args.scripts else None
    handler = functools.partial(PageHandler, directory=args.folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/dentist.html", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
