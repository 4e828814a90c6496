#!/usr/bin/env bash
# Builds and runs the whole test suite twice: the normal build and the
# AddressSanitizer + UndefinedBehaviorSanitizer build. The web page is built
# first, so the normal build's browser test plays the page of these sources.
# Then the arm64 and armv7 builds under qemu (DENTIST_CROSS=0 skips them) and
# gives each fuzzer a short run. Set DENTIST_FUZZ_SECONDS=0 to skip the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

jobs=$(nproc)
echo "== web build ==" >&2
./scripts/web.sh --build-only --no-setup
# The page was just built: a browser test finding it missing or stale fails.
export DENTIST_NEED_WEB_PAGE=1
for preset in default sanitize; do
    echo "== $preset build ==" >&2
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done

[ "${DENTIST_CROSS:-1}" = 0 ] || ./scripts/test_cross.sh

fuzz_seconds=${DENTIST_FUZZ_SECONDS:-60}
if [ "$fuzz_seconds" -gt 0 ]; then
    ./scripts/fuzz.sh "$fuzz_seconds"
fi
