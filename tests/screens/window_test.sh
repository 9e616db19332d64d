#!/usr/bin/env bash
# The real game in a real window under Xvfb: the title shows, F1 starts play, Escape ends the
# program with exit code 0. Exit 77 (skipped) without Xvfb or xdotool.
set -u
source "$(dirname "$0")/../support/screen.sh"
own_screen "Xvfb xdotool import convert compare" "$@"
game=$1

work=$(mktemp -d)
fail() { echo "$1"; kill "$pid" 2>/dev/null; exit 1; }
trap 'rm -rf "$work"' EXIT
# Unset so that SDL picks the X11 video driver even under a test environment.
unset SDL_VIDEODRIVER

cd "$(dirname "$game")"
start_game "$game" || fail "the game did not start or showed no window"
# Without a window manager the keys go to the window under the pointer.
xdotool mousemove 320 240
wait_until "the title on screen" shows_picture title || fail "the title screen stayed black"
hold F1 "F1 to change the picture" changed_from title play || fail "F1 did not start play"
hold Escape "the game to end on Escape" ended "$pid" || fail "the game did not end on Escape"
wait "$pid"; status=$?
[ "$status" -eq 0 ] || { echo "exit code $status"; exit 1; }
echo "title shown, play started, exit code 0"
