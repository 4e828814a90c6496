#!/usr/bin/env bash
# Makes a stand-in for every sound in assets/sounds.txt that the studio has not
# delivered: espeak-ng says the praise and the voices (the words come from the
# sound's name), sox synthesises the clicks, whooshes, pops, squeaks, water,
# the brushing loop, the cheering and a gentle music loop. Each file is written
# in the format its name says (.mp3 through sox's LAME support, .ogg as
# Vorbis, .wav as PCM) into assets/sounds/stand-in/, which the mixer searches
# after assets/sounds/ and assets/, so a studio file by the same name always
# wins. The folder is a build product and is not committed (.gitignore).
#
#   ./scripts/make_sounds.sh           makes the missing stand-ins
#   ./scripts/make_sounds.sh --force   makes them all again
set -euo pipefail
cd "$(dirname "$0")/.."

assets=assets
out=$assets/sounds/stand-in
force=0
[ "${1:-}" = "--force" ] && force=1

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
        ouchh_sound | ouch) echo "Ouch!" ;;
        welldone) echo "Well done!" ;;
        yes_kids) echo "Yes, kids!" ;;
        you_are_so_amrt_kids) echo "You are so smart, kids!" ;;
        you_are_very_telented) echo "You are very talented!" ;;
        you_have_got_skills) echo "You have got skills!" ;;
        toung) echo "Aaah, bleh!" ;;
        *) echo "${1//_/ }!" ;;
    esac
}

is_voice() {
    case "$1" in
        Amazing_kids | Awsome_kids | Nice_kids | Noo | Oho | aaaaa | amazing | awesome | \
            excellent | fantastic | great | hehehe | i_like_u_kids | no | ouch | ouchh_sound | \
            perfect | welldone | wonderful | yes_kids | you_are_* | you_have_got_skills | toung)
            return 0 ;;
    esac
    return 1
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

# The sox effect chain for a sound, by the kind its name says.
effect() {
    local name=$1 file=$2
    local s=(sox -V1 -n -r 44100 -c 1 "$file")
    case "$name" in
        Button_Click | button_tap_new | button_touch | tapbutton | coloring_selected)
            "${s[@]}" synth 0.05 sine 1400-900 fade 0 0.05 0.04 vol 0.6 ;;
        Change_Sound | item_pick_up | injection_levels)
            "${s[@]}" synth 0.18 sine 700-1400 fade 0 0.18 0.08 vol 0.6 ;;
        targetDetected)
            "${s[@]}" synth 0.12 sine 1200 : synth 0.05 sine 0 : synth 0.12 sine 1600 vol 0.5 ;;
        Laser_Sound)
            "${s[@]}" synth 0.7 square 2200-500 tremolo 30 60 fade 0 0.7 0.2 vol 0.3 ;;
        Mervo_spray | fire_spray | soap)
            "${s[@]}" synth 0.8 whitenoise highpass 2500 fade 0.05 0.8 0.3 vol 0.4 ;;
        ParticleSound)
            "${s[@]}" synth 0.5 sine 1800-3200 tremolo 18 50 fade 0 0.5 0.3 vol 0.35 ;;
        Torch_Lighht | light)
            "${s[@]}" synth 0.06 square 600 fade 0 0.06 0.04 vol 0.4 ;;
        band_aid)
            "${s[@]}" synth 0.3 brownnoise highpass 800 tremolo 40 80 fade 0 0.3 0.1 vol 0.6 ;;
        bring2 | panel_come | popup_open | return_tool | tool_back_to_place | tool_fly_back)
            "${s[@]}" synth 0.35 pinknoise sinc 300-2500 fade 0.15 0.35 0.2 vol 0.6 ;;
        popup_close)
            "${s[@]}" synth 0.3 pinknoise sinc 200-1500 fade 0.02 0.3 0.25 vol 0.5 ;;
        brushing_teeth)
            "${s[@]}" synth 1.6 brownnoise highpass 1200 tremolo 7 90 fade 0.05 1.6 0.05 vol 0.8 ;;
        bubble_pop | drop_new)
            "${s[@]}" synth 0.09 sine 500-1500 fade 0 0.09 0.07 vol 0.7 ;;
        cheer)
            "${s[@]}" synth 1.6 pinknoise band 1200 900 tremolo 5 40 fade 0.2 1.6 0.6 vol 0.9 ;;
        Claping)
            "${s[@]}" synth 0.06 whitenoise band 1500 800 fade 0 0.06 0.05 : synth 0.12 sine 0 : \
                synth 0.06 whitenoise band 1500 800 fade 0 0.06 0.05 : synth 0.12 sine 0 : \
                synth 0.06 whitenoise band 1500 800 fade 0 0.06 0.05 vol 0.9 ;;
        cotton | towel | rubbing_cream | cream | item_dust)
            "${s[@]}" synth 0.6 brownnoise highpass 600 tremolo 9 70 fade 0.1 0.6 0.2 vol 0.6 ;;
        drill)
            "${s[@]}" synth 1.2 sawtooth 850 tremolo 35 25 lowpass 3000 fade 0.05 1.2 0.1 vol 0.3 ;;
        mixer_new)
            "${s[@]}" synth 1.4 sawtooth 140 tremolo 20 40 lowpass 1200 fade 0.1 1.4 0.2 vol 0.4 ;;
        gargling)
            "${s[@]}" synth 1.2 brownnoise lowpass 700 tremolo 13 95 fade 0.1 1.2 0.2 vol 0.9 ;;
        spit)
            "${s[@]}" synth 0.2 pinknoise highpass 1000 fade 0 0.2 0.15 vol 0.7 ;;
        germs_out_*)
            local n=${name##*_}
            "${s[@]}" synth 0.3 sine $((700 + 150 * n))-$((1400 + 200 * n)) tremolo 25 60 \
                fade 0 0.3 0.1 vol 0.5 ;;
        kill_blue | kill_green)
            "${s[@]}" synth 0.25 square 320-70 lowpass 1500 fade 0 0.25 0.1 vol 0.4 ;;
        pouring-milk | water_suck | shower)
            "${s[@]}" synth 1.2 brownnoise highpass 400 lowpass 2500 tremolo 6 50 \
                fade 0.1 1.2 0.3 vol 0.8 ;;
        "serchingSound Effect")
            "${s[@]}" synth 1.2 sine 900 tremolo 4 100 fade 0 1.2 0.2 vol 0.4 ;;
        tweezers_on_tray)
            "${s[@]}" synth 0.25 sine 2600 fade 0 0.25 0.22 vol 0.4 ;;
        *)
            "${s[@]}" synth 0.12 sine 880 fade 0 0.12 0.1 vol 0.5 ;;
    esac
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
    if [ "$name" = "background5.mp3" ]; then
        music "$tmp"
    elif is_voice "$base"; then
        # A bright, friendly voice, a little fast, as praise in a children's game.
        espeak-ng -v en-us+f3 -s 150 -p 65 -w "$work/voice.wav" "$(words_for "$base")"
        sox -q "$work/voice.wav" -r 44100 -c 1 "$tmp" vol 0.9
    else
        effect "$base" "$tmp"
    fi
    # Whole files only: a parallel run or a reader never sees half of one.
    mv -f "$tmp" "$out/$name.part"
    mv -f "$out/$name.part" "$out/$name"
    made=$((made + 1))
done <"$assets/sounds.txt"

[ "$made" -gt 0 ] && echo "make_sounds: $made stand-in sounds in $out/" >&2
exit 0
