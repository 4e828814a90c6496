# shellcheck shell=bash disable=SC2034
# The kind of each sound in assets/sounds.txt, by its name without the file
# extension: the voices (spoken praise and the patient's cries), the music,
# and everything else is an effect. Sourced by make_sounds.sh, which makes
# each kind its own way, and by check_sounds.sh, which holds each kind to its
# loudness.

is_voice() {
    case "$1" in
        Amazing_kids | Awsome_kids | Nice_kids | Noo | Oho | aaaaa | amazing | awesome | \
            excellent | fantastic | great | hehehe | i_like_u_kids | no | ouch | ouchh_sound | \
            perfect | welldone | wonderful | yes_kids | you_are_* | you_have_got_skills | toung)
            return 0 ;;
    esac
    return 1
}

is_music() {
    [ "$1" = background5 ]
}

# The loudest 50 ms of every effect and voice is made at this level (sox
# `stats`, "RMS Pk dB"), and the music this far below it, so that the voices
# stand clearly above the music even before the game turns the music down.
loudness_target_db=-18
music_below_db=7

# The loudest 50 ms window of a sound's RMS level in dB, as sox `stats` gives
# it ("RMS Pk dB"), read with a second of silence before and after the sound:
# sox 14.4 otherwise under-reads the windows at the very start of a file
# (a click followed by a quiet tail reads 10 to 20 dB too soft) and says -inf
# for some files whose length is a whole number of its blocks.
loudest_rms_db() {
    sox "$1" -n pad 1 1 stats 2>&1 | awk '$1 == "RMS" && $2 == "Pk" { print $4; exit }'
}
