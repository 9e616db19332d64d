#!/usr/bin/env bash
# The title's demo in the real game under Xvfb: the title left alone for a minute plays a demo
# (the picture changes from the title's and keeps moving); a key ends it and brings the title back
# as it was, the key starting nothing. Screenshots are copied to $QUORAX_SHOTS when it is set.
# Exit 77 (skipped) without the X tools.
set -u
source "$(dirname "$0")/../support/screen.sh"
own_screen "Xvfb xdotool xprop import compare openbox" "$@"
game=$1

work=$(mktemp -d)
keep_shots() { if [ -n "${QUORAX_SHOTS:-}" ]; then cp "$work"/*.png "$QUORAX_SHOTS"/ 2>/dev/null; fi; }
fail() { echo "$1"; kill "$pid" 2>/dev/null; keep_shots; exit 1; }
unset SDL_VIDEODRIVER
pid=
# The same as the first title: the title back after the demo, not a land.
title_again() {
  shot "$1" || return 1
  local n
  n=$(differ title "$1")
  echo "$n pixels differ from the title"
  [ "$n" = 0 ]
}

start_window_manager || fail "openbox did not start"
cd "$(dirname "$game")"
QUORAX_TEST_DEMO=1 start_game "$game" || fail "the game did not start or showed no window"
xdotool windowactivate "$(xdotool search --onlyvisible --name '^QUORAX$' | head -n 1)" 2>/dev/null
wait_until "the title on screen" shows_picture title || fail "the title screen stayed black"
started=$(date +%s)
# The demo: the picture leaves the title's, and moves.
patience=$((patience + 90)) wait_until "a demo on the idle title" changed_from title demo ||
  fail "no demo came on the title left alone"
waited=$(($(date +%s) - started))
[ "$waited" -ge 55 ] || fail "the demo came after $waited s, before the title had been left alone a minute"
wait_until "the demo to move" moving demo-moving || fail "the demo stood still"
echo "the demo came after $waited s"
# A key ends it: F2, which on the title would start land 2, brings the title back and starts nothing.
hold F2 "F2 to end the demo" title_again after-demo || fail "F2 did not bring the title back"
sleep 1
title_again after-demo-still || fail "the title did not stay after the demo: F2 started something"
hold Escape "the game to end on Escape" ended "$pid" || fail "the game did not end on Escape"
wait "$pid" || fail "the game ended with exit code $?"
pid=
echo "a key ended the demo; the title came back as it was, and the key started nothing"
keep_shots
