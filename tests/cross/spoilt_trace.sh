#!/bin/sh
# Stands in for a foreign dentist whose play went wrong: plays with the
# program it is given, then spoils the trace or the exit status as MODE says.
#   spoilt_trace.sh MODE PROGRAM ARGS...
mode=$1
shift
case $mode in
    same) exec "$@" ;;
    moved) "$@" | sed '5s/$/ moved/' ;;
    short) "$@" | head -n 3 ;;
    status) "$@" >/dev/null; exit 7 ;;
    *) echo "spoilt_trace.sh: unknown mode $mode" >&2; exit 2 ;;
esac
