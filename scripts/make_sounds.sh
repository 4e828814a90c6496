#!/usr/bin/env bash
# Makes a stand-in for every sound in assets/sounds.txt that the studio has not
# delivered: espeak-ng says the praise and the voices (the words come from the
# sound's name), sox synthesises the clicks, whooshes, pops, squeaks, water,
# the brushing loop, the cheering and a gentle music loop. Each file is written
# in the format its name says (.mp3 through sox's LAME support, .ogg as
# Vorbis, .wav as PCM) into assets/sounds/stand-in/, which the mixer searches
# after assets/sounds/ and assets/, so a studio file by the same name always
# wins. The folder is a build product and is not committed (.gitignore).
# Every effect and voice is made equally loud and the music quieter
# (scripts/sound_rules.sh says which is which and how loud);
# scripts/check_sounds.sh holds the files to it. When this recipe changes,
# the stand-ins made by an older one are all made again.
#
#   ./scripts/make_sounds.sh           makes the missing stand-ins
#   ./scripts/make_sounds.sh --force   makes them all again
set -euo pipefail
cd "$(dirname "$0")/.."

assets=assets
out=$assets/sounds/stand-in
force=0
[ "${1:-}" = "--force" ] && force=1
# shellcheck source=scripts/sound_rules.sh
. scripts/sound_rules.sh
recipe=$(cat scripts/make_sounds.sh scripts/sound_rules.sh | sha256sum | cut -d' ' -f1)
[ "$(cat "$out/.recipe" 2>/dev/null)" = "$recipe" ] || force=1

for tool in sox espeak-ng; do
    if ! command -v "$tool" >/dev/null; then
        echo "make_sounds: $tool is missing (./scripts/setup.sh installs it); no stand-in sounds made" >&2
        exit 1
    fi
done

mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The words a voice says, where its name alone does not spell them.
words_for() {
    case "$1" in
        Awsome_kids) echo "Awesome, kids!" ;;
        Nice_kids) echo "Nice, kids!" ;;
        Amazing_kids) echo "Amazing, kids!" ;;
        Noo) echo "Noooo!" ;;
        Oho) echo "Oh ho!" ;;
        aaaaa) echo "Aaaaaah" ;;
        hehehe) echo "He he he!" ;;
        i_like_u_kids) echo "I like you, kids!" ;;
        ouch) echo "Ouch!" ;;
        ouchh_sound) echo "Ow, ouchh!" ;;
        welldone) echo "Well done!" ;;
        yes_kids) echo "Yes, kids!" ;;
        you_are_so_amrt_kids) echo "You are so smart, kids!" ;;
        you_are_very_telented) echo "You are very talented!" ;;
        you_have_got_skills) echo "You have got skills!" ;;
        toung) echo "Aaah, bleh!" ;;
        *) echo "${1//_/ }!" ;;
    esac
}

# A bright, friendly voice, a little fast, as praise in a children's game; the
# patient's second cry is higher and drawn out, so the two cries differ.
voice() {
    local speed=150 pitch=65
    [ "$1" = ouchh_sound ] && speed=120 pitch=80
    espeak-ng -v en-us+f3 -s "$speed" -p "$pitch" -w "$work/voice.wav" "$(words_for "$1")"
    sox -q "$work/voice.wav" -r 44100 -c 1 "$2"
}

# A gentle music loop: a slow major arpeggio in soft plucked notes, about
# eight seconds, that ends where it began so the loop does not jump.
music() {
    local notes=(C4 E4 G4 C5 A3 C4 E4 A4 F3 A3 C4 F4 G3 B3 D4 G4)
    local parts=()
    local i=0
    for n in "${notes[@]}" "${notes[@]}"; do
        sox -q -n -r 44100 -c 1 "$work/n$i.wav" synth 0.25 pluck "$n" fade 0 0.25 0.12 vol 0.35
        parts+=("$work/n$i.wav")
        i=$((i + 1))
    done
    sox -q "${parts[@]}" -r 44100 -c 2 "$work/music.wav" reverb 30
    sox -q "$work/music.wav" "$1" fade 0.05 -0 0.3
}

# The sox effect chain for a sound, by the kind its name says. Events that are
# alike (the clicks, the whooshes, the wipes) are variations of one sound in
# pitch, length and colour, so every event is still heard as its own. Noise is
# seeded (-R) so the same script makes the same files; noise is turned down
# before a steep filter, which would otherwise clip it.
effect() {
    local name=$1 file=$2
    local s=(sox -R -V1 -n -r 44100 -c 1 "$file")
    # A whoosh: pink noise in a band, LOW-HIGH Hz, LENGTH s, fading in and out.
    whoosh() { "${s[@]}" synth "$3" pinknoise vol 0.3 sinc "$1-$2" fade "$4" "$3" "$5"; }
    case "$name" in
        Button_Click)
            "${s[@]}" synth 0.05 sine 1400-900 fade 0 0.05 0.04 ;;
        button_touch)
            "${s[@]}" synth 0.05 triangle 1700-1100 fade 0 0.05 0.04 ;;
        coloring_selected)
            "${s[@]}" synth 0.04 sine 2000 fade 0 0.04 0.03 : synth 0.07 sine 2600 fade 0 0.07 0.06 ;;
        tapbutton)
            "${s[@]}" synth 0.06 sine 900-600 fade 0 0.06 0.05 ;;
        button_tap_new)
            "${s[@]}" synth 0.035 sine 1200 fade 0 0.035 0.03 : synth 0.03 sine 0 : \
                synth 0.035 sine 1500 fade 0 0.035 0.03 ;;
        Change_Sound)
            "${s[@]}" synth 0.18 sine 700-1400 fade 0 0.18 0.08 ;;
        item_pick_up)
            "${s[@]}" synth 0.12 sine 900-1800 fade 0 0.12 0.06 ;;
        injection_levels)
            "${s[@]}" synth 0.25 triangle 500-1000 tremolo 12 40 fade 0 0.25 0.1 ;;
        targetDetected)
            "${s[@]}" synth 0.12 sine 1200 : synth 0.05 sine 0 : synth 0.12 sine 1600 ;;
        Laser_Sound)
            "${s[@]}" synth 0.7 square 2200-500 tremolo 30 60 fade 0 0.7 0.2 ;;
        Mervo_spray)
            "${s[@]}" synth 0.8 whitenoise highpass 2500 fade 0.05 0.8 0.3 ;;
        fire_spray)
            "${s[@]}" synth 0.9 whitenoise highpass 1600 tremolo 8 30 fade 0.02 0.9 0.4 ;;
        soap)
            "${s[@]}" synth 0.6 whitenoise highpass 3500 tremolo 14 60 fade 0.05 0.6 0.2 ;;
        ParticleSound)
            "${s[@]}" synth 0.5 sine 1800-3200 tremolo 18 50 fade 0 0.5 0.3 ;;
        Torch_Lighht)
            "${s[@]}" synth 0.03 square 500 fade 0 0.03 0.02 : synth 0.04 sine 0 : \
                synth 0.05 square 700 fade 0 0.05 0.04 ;;
        light)
            "${s[@]}" synth 0.06 square 900 fade 0 0.06 0.04 ;;
        band_aid)
            "${s[@]}" synth 0.3 brownnoise vol 0.5 highpass 800 tremolo 40 80 fade 0 0.3 0.1 ;;
        bring2) whoosh 300 2500 0.35 0.15 0.2 ;;
        panel_come) whoosh 200 1800 0.45 0.25 0.2 ;;
        popup_open) whoosh 600 4000 0.3 0.12 0.15 ;;
        return_tool) whoosh 400 3000 0.32 0.05 0.25 ;;
        tool_back_to_place) whoosh 250 1500 0.4 0.1 0.3 ;;
        tool_fly_back) whoosh 800 5000 0.28 0.04 0.22 ;;
        popup_close) whoosh 200 1500 0.3 0.02 0.25 ;;
        brushing_teeth)
            "${s[@]}" synth 1.6 brownnoise highpass 1200 tremolo 7 90 fade 0.05 1.6 0.05 ;;
        bubble_pop)
            "${s[@]}" synth 0.09 sine 500-1500 fade 0 0.09 0.07 ;;
        drop_new)
            "${s[@]}" synth 0.12 sine 1300-450 fade 0 0.12 0.09 ;;
        cheer)
            "${s[@]}" synth 1.6 pinknoise band 1200 900 tremolo 5 40 fade 0.2 1.6 0.6 ;;
        Claping)
            "${s[@]}" synth 0.06 whitenoise band 1500 800 fade 0 0.06 0.05 : synth 0.12 sine 0 : \
                synth 0.06 whitenoise band 1500 800 fade 0 0.06 0.05 : synth 0.12 sine 0 : \
                synth 0.06 whitenoise band 1500 800 fade 0 0.06 0.05 ;;
        cotton)
            "${s[@]}" synth 0.6 brownnoise highpass 600 tremolo 9 70 fade 0.1 0.6 0.2 ;;
        towel)
            "${s[@]}" synth 0.8 brownnoise highpass 400 tremolo 5 70 fade 0.1 0.8 0.3 ;;
        rubbing_cream)
            "${s[@]}" synth 0.7 brownnoise highpass 800 tremolo 12 80 fade 0.1 0.7 0.2 ;;
        cream)
            "${s[@]}" synth 0.5 pinknoise highpass 1000 tremolo 3 50 fade 0.05 0.5 0.2 ;;
        item_dust)
            "${s[@]}" synth 0.4 whitenoise highpass 1500 tremolo 20 70 fade 0.05 0.4 0.2 ;;
        drill)
            "${s[@]}" synth 1.2 sawtooth 850 tremolo 35 25 lowpass 3000 fade 0.05 1.2 0.1 ;;
        mixer_new)
            "${s[@]}" synth 1.4 sawtooth 140 tremolo 20 40 lowpass 1200 fade 0.1 1.4 0.2 ;;
        gargling)
            "${s[@]}" synth 1.2 brownnoise lowpass 700 tremolo 13 95 fade 0.1 1.2 0.2 ;;
        spit)
            "${s[@]}" synth 0.2 pinknoise highpass 1000 fade 0 0.2 0.15 ;;
        germs_out_*)
            local n=${name##*_}
            "${s[@]}" synth 0.3 sine $((700 + 150 * n))-$((1400 + 200 * n)) tremolo 25 60 \
                fade 0 0.3 0.1 ;;
        kill_blue)
            "${s[@]}" synth 0.25 square 320-70 lowpass 1500 fade 0 0.25 0.1 ;;
        kill_green)
            "${s[@]}" synth 0.3 square 480-120 tremolo 20 50 lowpass 2000 fade 0 0.3 0.12 ;;
        pouring-milk)
            "${s[@]}" synth 1.2 brownnoise highpass 400 lowpass 2500 tremolo 6 50 \
                fade 0.1 1.2 0.3 ;;
        water_suck)
            "${s[@]}" synth 1.0 brownnoise highpass 250 lowpass 1400 tremolo 11 80 \
                fade 0.05 1.0 0.2 ;;
        shower)
            "${s[@]}" synth 1.4 whitenoise highpass 900 lowpass 7000 tremolo 3 30 \
                fade 0.2 1.4 0.4 ;;
        "serchingSound Effect")
            "${s[@]}" synth 1.2 sine 900 tremolo 4 100 fade 0 1.2 0.2 ;;
        tweezers_on_tray)
            "${s[@]}" synth 0.25 sine 2600 fade 0 0.25 0.22 ;;
        *)
            "${s[@]}" synth 0.12 sine 880 fade 0 0.12 0.1 ;;
    esac
}

# Brings a made sound to its kind's loudness and writes it in the format the
# file name says: every effect and voice as loud as the others, the music
# below them; a limiter keeps the rare noise peak from clipping. The level is
# measured again on the written file and set again until it is right, as
# encoding a short click can change its loudest window by a few dB.
write_at_level() {
    local raw=$1 base=$2 file=$3
    local target=$loudness_target_db
    is_music "$base" && target=$((loudness_target_db - music_below_db))
    local gain=0 level
    level=$(loudest_rms_db "$raw")
    for _ in 1 2 3 4 5 6; do
        gain=$(awk -v g="$gain" -v t="$target" -v l="$level" 'BEGIN { printf "%.2f", g + t - l }')
        sox -q "$raw" "$file" gain -l "$gain"
        level=$(loudest_rms_db "$file")
        awk -v t="$target" -v l="$level" 'BEGIN { exit !(l - t < 0.3 && t - l < 0.3) }' && return
    done
    echo "make_sounds: $file reached $level dB, not $target dB" >&2
}

made=0
while IFS= read -r line || [ -n "$line" ]; do
    name=${line%%#*}
    name=$(echo "$name" | sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//')
    [ -z "$name" ] && continue
    # The studio's own file wins; a stand-in made earlier is kept.
    [ -f "$assets/sounds/$name" ] || [ -f "$assets/$name" ] && continue
    [ "$force" -eq 0 ] && [ -s "$out/$name" ] && continue
    base=${name%.*}
    ext=${name##*.}
    tmp="$work/sound.$ext"
    raw="$work/raw.wav"
    if is_music "$base"; then
        music "$raw"
    elif is_voice "$base"; then
        voice "$base" "$raw"
    else
        effect "$base" "$raw"
    fi
    write_at_level "$raw" "$base" "$tmp"
    # Whole files only: a parallel run or a reader never sees half of one.
    mv -f "$tmp" "$out/$name.part"
    mv -f "$out/$name.part" "$out/$name"
    made=$((made + 1))
done <"$assets/sounds.txt"
echo "$recipe" >"$work/recipe"
mv -f "$work/recipe" "$out/.recipe"

[ "$made" -gt 0 ] && echo "make_sounds: $made stand-in sounds in $out/" >&2
exit 0
