# Sourced by the scripts that look at the real game's window under Xvfb: a screen of their own,
# screenshots of the whole screen, and the conditions they wait for with wait_until. Needs $work, a
# folder for the pictures.
source "$(dirname "${BASH_SOURCE[0]}")/wait_until.sh"

# own_screen "TOOLS" ARGS...: first thing in a script run with ARGS: skips it (exit 77) when one of
# TOOLS is missing, and otherwise runs it again with --inside after ARGS, on a 640x480 screen of its
# own under Xvfb. Inside, it does nothing.
own_screen() {
  local tools=$1
  shift
  [ "${!#}" = --inside ] && return 0
  local tool
  for tool in $tools; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
  done
  exec bash "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh" "-screen 0 640x480x24" bash "$0" "$@" --inside
}

# A window manager announces itself on the root window.
manager_up() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *"window id"* ]]; }

shot() { import -window root "$work/$1.png"; }
mean() { convert "$work/$1.png" -colorspace Gray -format '%[fx:mean]' info:; }
# Pixels that differ between two screenshots.
differ() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true; }

# shows_picture NAME: a screenshot NAME that is not black.
shows_picture() {
  shot "$1" || return 1
  local m
  m=$(mean "$1")
  echo "mean brightness $m"
  awk -v m="$m" 'BEGIN { exit !(m > 0.02) }'
}

# changed_from BEFORE NAME: a screenshot NAME that differs from BEFORE in more than 10,000 pixels.
changed_from() {
  shot "$2" || return 1
  local n
  n=$(differ "$1" "$2")
  echo "$n pixels changed"
  [ "${n%%.*}" -gt 10000 ] 2>/dev/null
}

# land_shown NAME: a screenshot NAME, not black, that differs from the title's (kept as "title").
land_shown() { changed_from title "$1" && shows_picture "$1"; }

# still NAME: two screenshots half a second apart are the same; the second is kept as NAME.
still() {
  shot "$1-before" && sleep 0.5 && shot "$1" || return 1
  local n
  n=$(differ "$1-before" "$1")
  echo "$n pixels changed in half a second"
  [ "$n" = 0 ]
}

# moving NAME: two screenshots a third of a second apart differ; the second is kept as NAME.
moving() {
  shot "$1-before" && sleep 0.3 && shot "$1" || return 1
  local n
  n=$(differ "$1-before" "$1")
  echo "$n pixels changed in a third of a second"
  [ "$n" != 0 ]
}

# hold KEY WHAT COMMAND [ARG ...]: holds KEY down until COMMAND sees its effect, then lets go.
# xdotool's own key press is shorter than a frame, so a key is held for several frames at least.
hold() {
  local key=$1
  shift
  xdotool keydown "$key"
  wait_until "$@"
  local status=$?
  xdotool keyup "$key"
  return $status
}

# start_window_manager: openbox, ended when the script exits (which also removes $work).
start_window_manager() {
  openbox >/dev/null 2>&1 &
  local wm=$!
  trap 'kill '"$wm"' 2>/dev/null; rm -rf "$work"' EXIT
  wait_until "the window manager" manager_up
}

# start_game GAME [ARG ...]: the game started with those arguments (its process id in $pid), once
# its start-up is over and its window is on screen. The X11 and D-Bus libraries that SDL loads keep
# a few allocations to the end of the process: not the game's leaks, so leak detection is off.
# The player's folder is the test's own ($work/player), never the tester's settings. The title
# plays no demo however long a slow machine keeps it waiting, unless QUORAX_TEST_DEMO is set.
start_game() {
  local game=$1
  shift
  [ -n "${QUORAX_TEST_DEMO:-}" ] || set -- "$@" --no-demo
  # Emptied here: the new process truncates it only once it runs, and a game before it said ready.
  : >"$work/stdout"
  XDG_DATA_HOME="$work/player" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy QUORAX_TEST_READY=1 \
    "$game" "$@" >"$work/stdout" &
  pid=$!
  wait_until "the game's start-up" said_ready "$pid" "$work/stdout" &&
    wait_until "the game's window" xdotool search --onlyvisible --name '^QUORAX$'
}
