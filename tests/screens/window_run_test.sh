#!/usr/bin/env bash
# The real game under Xvfb, driven by keys, with --record: a first game paused on its way and
# lost, a second started from land 2 and quit by Escape. The run it writes verifies with
# quorax-sim --verify and its header says how the last game ended; the same run with one count
# changed fails at a check line; --watch plays it back in the window ("REPLAY" over the picture)
# and ends on the title. Exit 77 (skipped) without the X tools.
set -u
source "$(dirname "$0")/../support/screen.sh"
own_screen "Xvfb xdotool xprop import compare openbox" "$@"
game=$1 sim=$2

work=$(mktemp -d)
fail() {
  echo "$1"
  kill "$pid" 2>/dev/null
  if [ -n "${QUORAX_SHOTS:-}" ]; then cp "$work"/*.run "$work"/*.png "$QUORAX_SHOTS"/ 2>/dev/null; fi
  exit 1
}
unset SDL_VIDEODRIVER
pid=

start_window_manager || fail "openbox did not start"
cd "$(dirname "$game")"

# start ARG ...: the game in its window with the focus.
start() {
  start_game "$game" "$@" || fail "the game did not start or showed no window"
  xdotool windowactivate "$(xdotool search --onlyvisible --name '^QUORAX$' | head -n 1)" 2>/dev/null
}
quit() {
  hold Escape "the game to end on Escape" ended "$pid" || fail "the game did not end on Escape"
  wait "$pid" || fail "the game ended with exit code $?"
}

start --record "$work/game.run"
wait_until "the title on screen" shows_picture title || fail "the title screen stayed black"
hold F1 "F1 to start play" changed_from title play || fail "F1 did not start play"
xdotool keydown Right
wait_until "the land to scroll" moving walking || fail "play did not move with Right held"
hold p "P to pause play" still paused || fail "P did not stop the picture"
# Half a second still again: the game sees P let go before the next press.
wait_until "the pause to hold" still paused-held || fail "the paused picture changed"
hold p "P to end the pause" moving resumed || fail "play did not go on after P"
# Walking on into land 1's first foes, the hero falls; the death screen stands still, Right held.
wait_until "the death screen" still death || fail "the hero did not die"
xdotool keyup Right
hold Return "Enter to bring the title back" changed_from death title2 || fail "Enter did not leave the death screen"
hold F2 "F2 to start play in land 2" changed_from title2 play2 || fail "F2 did not start play"
xdotool keydown Right
wait_until "land 2 to scroll" moving walking2 || fail "play did not move in land 2"
xdotool keyup Right
quit

run=$work/game.run
[ -s "$run" ] || fail "--record wrote no run"
head -n 8 "$run"
echo "... $(wc -l <"$run") lines, $(wc -c <"$run") bytes"
grep -q '^# end quit$' "$run" && grep -q '^# land 2$' "$run" || fail "the header does not say the game quit in land 2"
grep -Eq '^[0-9]+ .*\b(P|PAUSE)\b' "$run" && fail "the run holds the pause key"
tail -n 1 "$run" | grep -q ESCAPE || fail "the run does not end at Escape"
# Here, on an X display, SDL starts D-Bus even for the simulator's dummy drivers, and D-Bus keeps
# an allocation to the end: not the game's leak.
verify() { ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$sim" --verify "$1"; }
verdict=$(verify "$run") || fail "the recorded run does not verify: $verdict"
echo "$verdict"
[[ $verdict == "verified: quit from land 2, "*" frames, game time "* ]] || fail "unexpected verdict: $verdict"

# The second game's last walk one frame shorter, a frame of no keys after it: as many frames, but
# the hero ends a step behind, and the check after the last frame says so.
tac "$run" | awk '!done && /^[0-9]+ RIGHT$/ && $1 > 1 { print "1"; $1 = $1 - 1; done = 1 } { print }' | tac >"$work/changed.run"
status=0
verdict=$(verify "$work/changed.run") || status=$?
echo "changed: $verdict"
[ $status = 1 ] && [[ $verdict == *"first at the check at frame "*"(line "* ]] || fail "a changed run gave $status: $verdict"

start --watch "$run"
wait_until "the watched game to walk" moving watching || fail "the watched run did not play"
# The run's Escape ends the watching on the title, with nothing over it. Its upper part is
# compared: the key caps below take the nearest colours of the land last played.
as_title() {
  shot "$1" || return 1
  local n
  convert "$work/title.png" -crop 640x150+0+0 +repage "$work/title-top.png" &&
    convert "$work/$1.png" -crop 640x150+0+0 +repage "$work/$1-top.png" || return 1
  n=$(differ title-top "$1-top")
  echo "$n pixels of the title's upper part differ"
  [ "$n" = 0 ]
}
wait_until "the title after the run" as_title after-watch || fail "the watching did not end on the title"
if [ -n "${QUORAX_SHOTS:-}" ]; then cp "$work"/*.png "$QUORAX_SHOTS"/; fi
quit
echo "recorded across a pause, a death and a second game; verified; a changed count failed; watched to the title"
