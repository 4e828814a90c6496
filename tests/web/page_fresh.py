"""Whether the built page is there and newer than the sources it is built
from. Alone (ctest in a build without the web page) a missing or stale page
is a skip; where DENTIST_NEED_WEB_PAGE=1 (the README's test command, which
has just built it) it is a failure."""
import os

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "../.."))
# What the page is built from.
SOURCES = ["engine", "game", "hosts", "assets", "CMakeLists.txt", "CMakePresets.json"]
# scripts/web.sh touches this after each build, whether or not anything had
# to be linked again.
STAMP = "built.stamp"
SOURCE_ENDINGS = (".cpp", ".h", ".js", ".html", ".txt", ".plist", ".png", ".jpg", ".mp3",
                  ".ogg", ".wav", ".ttf", ".webmanifest", ".py", ".cmake")


def newest_source(root=ROOT):
    """(modification time, path) of the newest file the page is built from."""
    newest = (0.0, "")
    for top in SOURCES:
        path = os.path.join(root, top)
        if os.path.isfile(path):
            newest = max(newest, (os.path.getmtime(path), path))
            continue
        for folder, _, files in os.walk(path):
            for name in files:
                if name.endswith(SOURCE_ENDINGS):
                    file = os.path.join(folder, name)
                    newest = max(newest, (os.path.getmtime(file), file))
    return newest


def check(page, root=ROOT):
    """None when the page can be tested, else the exit status to end with."""
    needed = os.environ.get("DENTIST_NEED_WEB_PAGE") == "1"
    built = os.path.join(page, "dentist.html")
    stamp = os.path.join(page, STAMP)
    problem = None
    if not os.path.isfile(built):
        problem = f"no page built in {page} (scripts/web.sh --build-only)"
    else:
        when, source = newest_source(root)
        if when > os.path.getmtime(stamp if os.path.isfile(stamp) else built):
            problem = (f"the page in {page} is older than {os.path.relpath(source, root)} "
                       f"(scripts/web.sh --build-only)")
    if problem is None:
        return None
    if needed:
        print(f"failed: {problem}")
        return 1
    print(f"skipped: {problem}")
    return SKIP
