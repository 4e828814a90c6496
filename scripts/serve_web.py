#!/usr/bin/env python3
"""Serves the built web page's folder on 127.0.0.1, on a free port unless
--port names one, and prints the page's address as its first line. Pages are
served uncached, so a reload always gets the last build. With --scripts DIR
the play scripts in DIR are served beside the page, under scripts/, for the
page's ?script= address."""
import argparse
import functools
import http.server
import os
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".data": "application/octet-stream",
        ".js": "text/javascript",
    }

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
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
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
