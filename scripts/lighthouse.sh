#!/usr/bin/env bash
# Lighthouse on the served web page, as a new visitor on a phone would see it
# (mobile form factor, simulated throttling), in Debian's headless Chromium.
# Prints the four scores and the audits that cost points. A benchmark, not a
# test: run it after ./scripts/web.sh --build-only.
#   ./scripts/lighthouse.sh              the page in build/web/hosts/web
#   ./scripts/lighthouse.sh --json FILE  also keeps Lighthouse's whole report
# Lighthouse is pinned at 12.2.3 (13 wants Node 22; Debian has 20) and
# installed once with npm under build/tools/lighthouse.
set -euo pipefail
cd "$(dirname "$0")/.."

report_copy=""
while [ $# -gt 0 ]; do
    case "$1" in
        --json) report_copy="$2"; shift ;;
        *) echo "usage: lighthouse.sh [--json FILE]" >&2; exit 2 ;;
    esac
    shift
done

page=build/web/hosts/web
if [ ! -f "$page/dentist.html" ]; then
    echo "lighthouse: no page in $page (./scripts/web.sh --build-only)" >&2
    exit 1
fi
tools=build/tools/lighthouse
lighthouse="$tools/node_modules/.bin/lighthouse"
if [ ! -x "$lighthouse" ]; then
    mkdir -p "$tools"
    npm install --prefix "$tools" --no-audit --no-fund --loglevel=error lighthouse@12.2.3 >&2
fi

work=$(mktemp -d /tmp/dentist-lighthouse-XXXXXX)
server_pid=""
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
/usr/bin/python3 scripts/serve_web.py "$page" >"$work/address" 2>"$work/server.log" &
server_pid=$!
for _ in $(seq 50); do
    [ -s "$work/address" ] && break
    sleep 0.1
done
address=$(head -1 "$work/address")
[ -n "$address" ] || { echo "lighthouse: the page server did not start" >&2; exit 1; }

flags="--headless=new --no-first-run --disable-dev-shm-usage --use-angle=swiftshader --enable-unsafe-swiftshader"
[ "$(id -u)" = 0 ] && flags="$flags --no-sandbox"
TMPDIR="$work" "$lighthouse" "$address" --quiet --chrome-path="$(command -v chromium)" \
    --chrome-flags="$flags" --form-factor=mobile --screenEmulation.mobile \
    --only-categories=performance,accessibility,best-practices,seo \
    --output=json --output-path="$work/report.json" >&2
[ -n "$report_copy" ] && cp "$work/report.json" "$report_copy"

/usr/bin/python3 - "$work/report.json" <<'PY'
import json
import sys

report = json.load(open(sys.argv[1]))
for key in ("performance", "accessibility", "best-practices", "seo"):
    category = report["categories"][key]
    print(f"{category['title']}: {round(category['score'] * 100)}")
    for ref in category["auditRefs"]:
        audit = report["audits"][ref["id"]]
        if ref["weight"] > 0 and audit["score"] is not None and audit["score"] < 1:
            shown = audit.get("displayValue", "")
            print(f"    {audit['title']}: {audit['score']:.2f} {shown}".rstrip())
audits = report["audits"]
print(f"first contentful paint {audits['first-contentful-paint']['displayValue']}, "
      f"largest {audits['largest-contentful-paint']['displayValue']}, "
      f"total blocking time {audits['total-blocking-time']['displayValue']}, "
      f"transferred {audits['total-byte-weight']['numericValue'] / 1024:.0f} KiB")
PY
