#!/usr/bin/env bash
# Holds every sound in the sound list to a balanced mix and prints its figures:
# each effect and voice within 3 dB of the median of them all (the loudest
# 50 ms RMS window, see loudest_rms_db), every voice at least 6 dB above the
# music, and no two events sharing the same audio. The file played for a name
# is found as the mixer finds it: sounds/, the asset folder, then the
# stand-ins.
#
#   ./scripts/check_sounds.sh [ASSET_FOLDER]     (default: assets)
#
# Exits 0 when the mix holds, 1 naming each sound that breaks it, 2 when sox
# is missing or the sound list cannot be read.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/sound_rules.sh
. "$here/sound_rules.sh"
assets=${1:-$here/../assets}
list=$assets/sounds.txt
spread_db=3
voice_over_music_db=6

if ! command -v sox >/dev/null; then
    echo "check_sounds: sox is missing (./scripts/setup.sh installs it)" >&2
    exit 2
fi
if [ ! -r "$list" ]; then
    echo "check_sounds: cannot read the sound list $list" >&2
    exit 2
fi

file_for() {
    local f
    for f in "$assets/sounds/$1" "$assets/$1" "$assets/sounds/stand-in/$1"; do
        [ -f "$f" ] && { echo "$f"; return; }
    done
}

table=$(mktemp)
trap 'rm -f "$table"' EXIT
failed=0
while IFS= read -r line || [ -n "$line" ]; do
    name=${line%%#*}
    name=$(echo "$name" | sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//')
    [ -z "$name" ] && continue
    base=${name%.*}
    kind=effect
    is_voice "$base" && kind=voice
    is_music "$base" && kind=music
    file=$(file_for "$name")
    if [ -z "$file" ]; then
        echo "check_sounds: $name has no file (./scripts/make_sounds.sh makes the stand-ins)" >&2
        failed=1
        continue
    fi
    level=$(loudest_rms_db "$file")
    audio=$(sox -D "$file" -t raw -b 16 -e signed - 2>/dev/null | md5sum | cut -d' ' -f1)
    if [ -z "$level" ] || [ "$level" = "-inf" ]; then
        echo "check_sounds: $file: sox reads no level from it" >&2
        failed=1
        continue
    fi
    printf '%s\t%s\t%s\t%s\n' "$name" "$kind" "$level" "$audio" >>"$table"
done <"$list"

# Every figure, the rules' verdicts and a summary per kind, from one pass.
awk -F'\t' -v spread="$spread_db" -v over="$voice_over_music_db" '
    function median(v, n,    i, j, t) {
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    {
        name[NR] = $1; kind[NR] = $2; level[NR] = $3 + 0; audio[NR] = $4
        if ($2 != "music") mixed[++nmixed] = $3 + 0
        else if (!has_music || $3 + 0 > music) { music = $3 + 0; has_music = 1 }
        count[$2]++; sum[$2] += $3
        if (!($2 in lo) || $3 + 0 < lo[$2]) lo[$2] = $3 + 0
        if (!($2 in hi) || $3 + 0 > hi[$2]) hi[$2] = $3 + 0
    }
    END {
        if (nmixed == 0) { print "check_sounds: the list names no effect or voice" > "/dev/stderr"; exit 1 }
        m = median(mixed, nmixed)
        printf "%-28s %-6s %8s %7s\n", "sound", "kind", "dB", "vs med"
        bad = 0
        for (i = 1; i <= NR; i++) {
            d = level[i] - m
            printf "%-28s %-6s %8.2f %+7.2f\n", name[i], kind[i], level[i], d
            if (kind[i] != "music" && (d > spread || d < -spread)) {
                printf "check_sounds: %s is %+.2f dB from the median %.2f dB (allowed %d)\n",
                       name[i], d, m, spread > "/dev/stderr"
                bad = 1
            }
            if (kind[i] == "voice" && has_music && level[i] < music + over) {
                printf "check_sounds: the voice %s (%.2f dB) is not %d dB above the music (%.2f dB)\n",
                       name[i], level[i], over, music > "/dev/stderr"
                bad = 1
            }
            if (audio[i] in first) {
                printf "check_sounds: %s plays the same audio as %s\n", name[i], first[audio[i]] > "/dev/stderr"
                bad = 1
            } else first[audio[i]] = name[i]
        }
        printf "median of the effects and voices %.2f dB\n", m
        for (k in count)
            printf "%-6s %2d sounds: %.2f to %.2f dB, mean %.2f\n", k, count[k], lo[k], hi[k], sum[k] / count[k]
        exit bad
    }' "$table" || failed=1

if [ "$failed" -ne 0 ]; then
    echo "check_sounds: the sound mix is out of balance (see above)" >&2
    exit 1
fi
echo "check_sounds: every sound is within ${spread_db} dB of the median, voices above the music"
