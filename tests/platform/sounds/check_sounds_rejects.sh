#!/usr/bin/env bash
# The sound mix check on small made-up sound lists: a balanced one passes, and
# each way of breaking the mix fails naming the sound that breaks it.
# usage: check_sounds_rejects.sh CHECK_SOUNDS WORKDIR
set -uo pipefail
check=$1
work=$2
command -v sox >/dev/null || { echo "SKIPPED: no sox"; exit 77; }

# name | sox synth arguments | the loudness it is brought to, in dB
balanced=(
    "Button_Click.ogg|synth 0.2 sine 1200|-18"
    "drill.mp3|synth 0.6 sawtooth 850|-19"
    "spit.mp3|synth 0.3 pinknoise|-17"
    "great.mp3|synth 0.5 sine 300-600|-18"
    "background5.mp3|synth 2 sine 440|-26"
)

# case | exit wanted | text the check must print | the sound that differs, as above
cases=(
    "balanced|0|every sound is within|"
    "an effect too soft|1|drill.mp3 is -|drill.mp3|synth 0.6 sawtooth 850|-24"
    "an effect too loud|1|spit.mp3 is +|spit.mp3|synth 0.3 pinknoise|-13"
    "a voice under the music|1|the voice great.mp3|background5.mp3|synth 2 sine 440|-20"
    "two events, one sound|1|spit.mp3 plays the same audio as drill.mp3|spit.mp3|copy drill.mp3|0"
    "a listed sound without a file|1|spit.mp3 has no file|spit.mp3|none|0"
)

# Writes one sound at a level, as the check measures it.
make_sound() {
    local file=$1 synth=$2 level=$3
    [ "$synth" = none ] && return
    # shellcheck disable=SC2086
    sox -R -n -r 44100 -c 1 "$work/raw.wav" $synth fade 0 0 0.05
    local now
    now=$(sox "$work/raw.wav" -n pad 1 1 stats 2>&1 | awk '$1 == "RMS" && $2 == "Pk" { print $4; exit }')
    sox "$work/raw.wav" "$file" gain "$(awk -v t="$level" -v n="$now" 'BEGIN { print t - n }')"
}

# The balanced set is made once; each case copies it and changes one sound
# ("copy NAME" plays another sound's file, "none" leaves the file out).
rm -rf "$work"
mkdir -p "$work/made"
for entry in "${balanced[@]}"; do
    IFS='|' read -r name synth level <<<"$entry"
    make_sound "$work/made/$name" "$synth" "$level"
done

failed=0
for entry in "${cases[@]}"; do
    IFS='|' read -r title code text name synth level <<<"$entry"
    assets="$work/case"
    rm -rf "$assets"
    mkdir -p "$assets/sounds/stand-in"
    for b in "${balanced[@]}"; do
        n=${b%%|*}
        echo "$n" >>"$assets/sounds.txt"
        [ "$n" = "$name" ] || cp "$work/made/$n" "$assets/sounds/stand-in/$n"
    done
    if [ "${synth%% *}" = copy ]; then
        cp "$work/made/${synth#copy }" "$assets/sounds/stand-in/$name"
    elif [ -n "$name" ]; then
        make_sound "$assets/sounds/stand-in/$name" "$synth" "$level"
    fi
    output=$("$check" "$assets" 2>&1)
    status=$?
    if [ "$status" -ne "$code" ] || ! grep -qF -- "$text" <<<"$output"; then
        echo "FAIL $title: exit $status (wanted $code), output lacks '$text':"
        echo "$output"
        failed=1
    else
        echo "ok   $title"
    fi
done
exit "$failed"
