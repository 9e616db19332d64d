#!/usr/bin/env bash
# The player's choices on the real game under Xvfb, driven by keys:
# - a game played, paused and resumed with the focus moved about the menu but no choice changed
#   writes no file, neither in the player's folder nor in the game's own;
# - invincibility turned on and the music turned down to 7 in the menu are in settings.txt at
#   once, the rest at the defaults, with no .part left behind;
# - the next game shows them in its menu (read back from the file): Right on INVINCIBLE now turns
#   it off, and the file says so with the music still at 7.
# Then, without a window (SDL's dummy drivers), that file cut after every byte, 4 KB of binary junk
# and a 100,000-character line: each game still finishes start-up, ends cleanly on SIGTERM, says
# at most the one expected line about the file on stderr and leaves the file as it was.
# Screenshots are copied to $QUORAX_SHOTS when it is set. Exit 77 (skipped) without the X tools.
set -u
source "$(dirname "$0")/../support/screen.sh"
own_screen "Xvfb xdotool xprop import convert compare openbox" "$@"
game=$1

work=$(mktemp -d)
keep_shots() { if [ -n "${QUORAX_SHOTS:-}" ]; then cp "$work"/*.png "$QUORAX_SHOTS"/ 2>/dev/null; fi; }
fail() {
  echo "$1"
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  for log in "$work"/stderr-*; do [ -s "$log" ] && { echo "--- $log"; head -c 2000 "$log"; }; done
  keep_shots
  exit 1
}
unset SDL_VIDEODRIVER
pid=

start_window_manager || fail "openbox did not start"
# Every game here shares this player's folder: the test's own, never the tester's settings.
export XDG_DATA_HOME=$work/player
file=$XDG_DATA_HOME/quorax/settings.txt
cd "$(dirname "$game")" || fail "no folder $(dirname "$game")"
bin=$PWD
game=$bin/$(basename "$game")

# The game's own folder as it stands: every file's name, size and time of change.
listing() { find "$bin" -printf '%P %s %T@\n' | sort; }
listing >"$work/bin-before"
# The game writes nothing beside itself, whatever the player does.
own_folder_untouched() {
  listing >"$work/bin-after"
  diff "$work/bin-before" "$work/bin-after" >"$work/bin-diff" ||
    fail "the game changed its own folder $bin: $(head -n 10 "$work/bin-diff")"
}

# start NUMBER: a game with its window in focus, stderr kept in stderr-NUMBER; then F1 and play
# walking right.
start() {
  start_game "$game" 2>"$work/stderr-$1" || fail "game $1 did not start or showed no window"
  xdotool windowactivate "$(xdotool search --onlyvisible --name '^QUORAX$' | head -n 1)" 2>/dev/null
  wait_until "the title on screen" shows_picture "title$1" || fail "game $1: the title screen stayed black"
  hold F1 "F1 to start play" changed_from "title$1" "play$1" || fail "game $1: F1 did not start play"
  xdotool keydown Right
  wait_until "the land to scroll" moving "walking$1" || fail "game $1: play did not move with Right held"
}
quit() {
  hold Escape "the game to end on Escape" ended "$pid" || fail "the game did not end on Escape"
  wait "$pid" || fail "the game ended with exit code $?"
  pid=
}

# The menu's upper part (its edge, PAUSED and the RESUME row, in focus as the menu opens) and the
# whole panel: the land left behind it differs from game to game.
crop() { convert "$work/$1.png" -crop "$2" +repage "$work/$1-$3.png"; }
menu_top=440x97+100+40 menu_panel=440x400+100+40
# menu_open NAME: a screenshot NAME whose upper part is the menu's, as the first game showed it.
menu_open() {
  shot "$1" && crop "$1" $menu_top top || return 1
  local n
  n=$(differ menu-top "$1-top")
  echo "$n pixels of the menu's upper part differ"
  [ "$n" = 0 ]
}
# open_menu NUMBER: P with Right still held, so that play, walking till then, stands still under
# the menu; Right, held as the menu opens, is no press in it.
open_menu() {
  hold p "P to open the menu" still "menu$1" || fail "game $1: P did not stop play"
  if [ "$1" = 1 ]; then crop menu1 $menu_top top && cp "$work/menu1-top.png" "$work/menu-top.png"; fi
  wait_until "the menu" menu_open "menu$1-shown" || fail "game $1: the menu is not drawn as in the first game"
  xdotool keyup Right
  shown=menu$1-shown
}
# resume NUMBER: P closes the menu (no key held that it would take), then play walks on.
resume() {
  hold p "P to close the menu" changed_from "$shown" "closed$1" || fail "game $1: P did not close the menu"
  xdotool keydown Right
  wait_until "play to go on" moving "resumed$1" || fail "game $1: play did not go on after P"
  xdotool keyup Right
}
# changed_since BEFORE NAME: a screenshot NAME that differs from BEFORE at all.
changed_since() {
  shot "$2" || return 1
  local n
  n=$(differ "$1" "$2")
  echo "$n pixels changed"
  [ "$n" != 0 ]
}
# key KEY NAME: a fresh press of KEY in the menu, held until the menu is drawn anew, then let go;
# the menu standing still for half a second after it, the game has seen the key let go before
# the next press. The settled picture is kept as NAME.
key() {
  hold "$1" "$1 to change the menu" changed_since "$shown" "$2-pressed" || fail "$1 changed nothing in the menu (${2})"
  wait_until "the menu to settle after $1" still "$2" || fail "the menu kept changing after $1 (${2})"
  shown=$2
}
# The controls as the game writes them, fire on FIRE_KEY (SPACE at first).
controls_lines() {
  printf 'key left LEFT\nkey right RIGHT\nkey jump UP\nkey crouch DOWN\nkey fire %s\nkey punch RALT\n' "$1"
  printf 'pad left PAD_LEFT\npad right PAD_RIGHT\npad jump PAD_A\npad crouch PAD_DOWN\npad fire PAD_X\npad punch PAD_B\n'
}
# file_says INVINCIBLE MUSIC WHEN [FIRE_KEY]: settings.txt holds exactly those choices and the
# others' defaults, as the game writes them.
file_says() {
  { printf '# quorax settings 1\nspeed 100\ninvincible %s\nmusic %s\nsound 10\nfullscreen on\n' "$1" "$2"
    controls_lines "${4:-SPACE}"; } >"$work/expected"
  cmp -s "$work/expected" "$file" ||
    fail "$3: settings.txt should say invincible $1, music $2, fire on ${4:-SPACE} and the rest at the defaults; it holds: $(cat -A "$file" 2>&1)"
}
# nothing_but_the_file WHEN: no settings.txt.part or other file left in the player's folder.
nothing_but_the_file() {
  local others
  others=$(find "$XDG_DATA_HOME" -type f ! -path "$file")
  [ -z "$others" ] || fail "$1: the player's folder holds more than settings.txt: $others"
}

# 1. Played, paused, the focus moved down and up in the menu, resumed, quit: no file anywhere.
start 1
open_menu 1
key Down down1
key Up up1
n=$(differ menu1-shown up1)
[ "$n" = 0 ] || fail "Up did not bring the focus back to RESUME: $n pixels differ from the menu as it opened"
resume 1
quit
written=$(find "$XDG_DATA_HOME" -type f 2>/dev/null)
[ -z "$written" ] || fail "a game with no choice changed wrote: $written"
own_folder_untouched
echo "game 1: paused, menu used, nothing changed: no file written"

# 2. INVINCIBLE turned on (Down Down Right), the music from 10 to 7 (Down Left Left Left): each
# change is in the file at once.
start 2
open_menu 2
key Down down2a
key Down down2b
key Right invincible2
file_says on 10 "after Right on INVINCIBLE"
key Down down2c
key Left music9
key Left music8
key Left music7
file_says on 7 "after three Lefts on MUSIC VOLUME"
resume 2
quit
file_says on 7 "after the game"
nothing_but_the_file "game 2"
own_folder_untouched
grep -F "$file" "$work/stderr-2" && fail "game 2 complained about the settings file"
echo "game 2: invincible on, music 7, written at once:"
cat "$file"

# 3. The next game reads them back: its menu, the focus brought down to MUSIC VOLUME, is the one
# the last game left (INVINCIBLE ON, music 7). Right on INVINCIBLE now turns it off: had the file
# not been read, it would have turned it on.
start 3
open_menu 3
key Down down3a
key Down down3b
key Down down3c
{ crop music7 $menu_panel panel && crop down3c $menu_panel panel; } || fail "cannot crop the screenshots"
n=$(differ music7-panel down3c-panel)
[ "$n" = 0 ] || fail "the menu of the next game differs from the one the choices were made in: $n pixels"
key Up up3
key Right invincible3
file_says off 7 "after Right on INVINCIBLE in the next game"
resume 3
quit
file_says off 7 "after the next game"
nothing_but_the_file "game 3"
own_folder_untouched
grep -F "$file" "$work/stderr-3" && fail "game 3 complained about the settings file it wrote itself"
echo "game 3: the choices read back and shown, invincible turned off again"

# 4. CONTROLS (Down to it, Enter), FIRE (Down to it, Enter), then the left Ctrl key: fire is on
# Ctrl, in the file at once.
start 4
open_menu 4
for i in 1 2 3 4 5 6; do key Down down4-$i; done
key Return controls4
for i in 1 2 3 4; do key Down fire4-$i; done
# Enter, then Ctrl at once: the screen counts the seconds left, so it is never still for long.
hold Return "Enter to wait for fire's key" changed_since "$shown" waiting4 || fail "Enter on FIRE did not wait for a key"
shown=waiting4
hold Control_L "Ctrl to be fire's key" changed_since "$shown" bound4-pressed || fail "Ctrl did not become fire's key"
wait_until "the controls to settle" still bound4 || fail "the controls kept changing after Ctrl"
shown=bound4
file_says off 7 "after Ctrl for FIRE" LCTRL
key p back4
resume 4
quit
file_says off 7 "after the game that gave fire to Ctrl" LCTRL
echo "game 4: fire given to the left Ctrl key in CONTROLS, written at once"

# 5. The next game: the title's table names Ctrl for fire (the panel differs from the first
# game's), and in play Ctrl fires while Space does nothing, as the run it records shows: it keeps
# what the frames read, SPACE, on the frames Ctrl was held.
title_panel=396x240+224+166
start_recorded() {
  start_game "$game" --record "$work/game5.run" 2>"$work/stderr-5" || fail "game 5 did not start"
  xdotool windowactivate "$(xdotool search --onlyvisible --name '^QUORAX$' | head -n 1)" 2>/dev/null
  wait_until "the title on screen" shows_picture title5 || fail "game 5: the title screen stayed black"
}
start_recorded
{ crop title1 $title_panel panel && crop title5 $title_panel panel; } || fail "cannot crop the titles"
n=$(differ title1-panel title5-panel)
[ "$n" != 0 ] || fail "the title's table of controls is the same with fire on Ctrl"
echo "game 5: the title's table differs from the first game's in $n pixels"
hold F1 "F1 to start play" changed_from title5 play5 || fail "game 5: F1 did not start play"
wait_until "play to settle" still play5-settled || true
xdotool keydown space; sleep 0.4; xdotool keyup space
shot space5
xdotool keydown Control_L; sleep 0.15; shot fire5; sleep 0.25; xdotool keyup Control_L
quit
grep -q ' SPACE$' "$work/game5.run" || fail "game 5: no frame read fire, though Ctrl was held: $(tail -n 5 "$work/game5.run")"
[ "$(grep -c ' SPACE$' "$work/game5.run")" = 1 ] ||
  fail "game 5: fire was read on more than the one stretch Ctrl was held: $(grep -n SPACE "$work/game5.run")"
grep -q 'LCTRL' "$work/game5.run" && fail "game 5: the run names the key, not what the game read"
echo "game 5: Space did nothing, Ctrl fired: $(grep ' SPACE$' "$work/game5.run")"
keep_shots

# 4. Without a window: damaged files. plain_start CONTENT_FILE WHAT: the game with that settings
# file, to its ready line, then SIGTERM (SDL makes it a quit): exit code 0, the file left as it
# was and nothing else written. Its stderr is left in plain-err.
plain=$work/plain
mkdir -p "$plain/quorax"
plain_file=$plain/quorax/settings.txt
plain_start() {
  cp "$1" "$plain_file"
  : >"$work/plain-out"  # no ready line of the last game's
  XDG_DATA_HOME=$plain SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy QUORAX_TEST_READY=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$game" >"$work/plain-out" 2>"$work/plain-err" &
  pid=$!
  wait_until "the game's start-up" said_ready "$pid" "$work/plain-out" ||
    fail "$2: the game did not start: $(head -c 2000 "$work/plain-err")"
  kill -TERM "$pid"
  wait_until "the game to end on SIGTERM" ended "$pid" || fail "$2: the game did not end on SIGTERM"
  wait "$pid" || fail "$2: the game ended with exit code $?: $(head -c 2000 "$work/plain-err")"
  pid=
  cmp -s "$1" "$plain_file" || fail "$2: the game changed the settings file"
  local others
  others=$(find "$plain" -type f ! -path "$plain_file")
  [ -z "$others" ] || fail "$2: the game wrote $others"
}
# stderr_is TEXT WHAT: the last game's stderr is exactly TEXT.
stderr_is() {
  [ "$(cat "$work/plain-err")" = "$1" ] ||
    fail "$2: stderr should be \"$1\", it was: $(head -c 2000 "$work/plain-err" | cat -A)"
}
complaint() { echo "quorax: $plain_file: $1 left at the default (not a setting this game has)"; }
# A line the game takes: blank, a comment, or a choice it has with a value it has. A key cut short
# may still be a key: LEFT cut to L.
good_line() {
  [[ -z $1 || $1 == '#'* ]] || [[ $1 =~ ^(speed\ (100|67|50)|(invincible|fullscreen)\ (on|off)|(music|sound)\ ([0-9]|10))$ ]] ||
    [[ $1 =~ ^key\ (left|right|jump|crouch|fire|punch)\ (LEFT|RIGHT|UP|DOWN|SPACE|RALT|LCTRL|L|R|U|D|S)$ ]] ||
    [[ $1 =~ ^pad\ (left|right|jump|crouch|fire|punch)\ PAD_(LEFT|RIGHT|A|DOWN|X|B)$ ]]
}

whole=$work/written.txt
cp "$file" "$whole"
size=$(wc -c <"$whole")
# Cut after every byte of the first choices; in the controls, which the same reader reads, at the
# end of each line and a letter before it.
cuts=$(head -n 6 "$whole" | wc -c)
cuts=$(seq 0 "$cuts"; awk -v at="$cuts" 'NR > 6 { at += length($0) + 1; print at - 2; print at }' "$whole")
for n in $cuts; do
  head -c "$n" "$whole" >"$work/cut"
  text=$(cat "$work/cut"; echo .)
  text=${text%.}
  last=${text##*$'\n'}                                 # the line the cut ends in
  lines=$(($(tr -cd '\n' <"$work/cut" | wc -c) + 1))  # its number
  expected=
  good_line "$last" || expected=$(complaint "line $lines")
  plain_start "$work/cut" "the file cut after $n of $size bytes"
  stderr_is "$expected" "the file cut after $n of $size bytes"
  [ -z "$expected" ] || complained=$((${complained:-0} + 1))
done
echo "the file cut after $(wc -w <<<"$cuts") of its $size bytes: every game started and ended with exit code 0;" \
  "${complained:-0} named the one line cut short, the others nothing"

# One line on stderr names the file and every line the game could not use, junk and all.
one_complaint() {
  local err
  err=$(cat "$work/plain-err")
  [[ $err != *$'\n'* && $err == "quorax: $plain_file: line "*" left at the default (not a setting this game has)" ]] ||
    fail "$1: stderr should be one line naming the file, it was: $(head -c 2000 "$work/plain-err" | cat -A)"
  echo "$1: ${err:0:150}"
}
# 4 KB of bytes from a fixed series, NUL and every other byte among them.
junk=
x=12345
for ((i = 0; i < 4096; i++)); do
  x=$(((x * 1103515245 + 12345) & 0x7fffffff))
  printf -v byte '\\%03o' $(((x >> 16) & 255))
  junk+=$byte
done
# shellcheck disable=SC2059  # the format is the bytes, every one an octal escape
printf "$junk" >"$work/junk"
[ "$(wc -c <"$work/junk")" = 4096 ] || fail "the junk is not 4096 bytes"
plain_start "$work/junk" "4 KB of junk"
one_complaint "4 KB of junk"

# A line of 100,000 characters, then a good one.
{ head -c 100000 /dev/zero | tr '\0' x; printf '\nmusic 7\n'; } >"$work/long"
plain_start "$work/long" "a 100,000-character line"
stderr_is "$(complaint "line 1")" "a 100,000-character line"
echo "a 100,000-character line: $(cat "$work/plain-err")"
echo "no file written unasked; the choices written at once, read back, and damaged files survived"
