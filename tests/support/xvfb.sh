#!/usr/bin/env bash
# xvfb.sh "SERVER ARGS" COMMAND [ARG ...]: runs COMMAND with DISPLAY set to an Xvfb server of its
# own, started with SERVER ARGS, and returns COMMAND's exit code. Two things xvfb-run gets wrong
# when ctest -j starts several at once, each seen to make a client fail to open its display:
# - `xvfb-run -a` can give two runs the same display number; here the server picks a free one
#   itself (-displayfd);
# - a server that resets whenever its last client leaves (a check run in a loop, before the window
#   manager is up) refuses a client that connects during the reset: -noreset.
# Exits 77, a test's "skipped", when there is no Xvfb.
set -u
command -v Xvfb >/dev/null || { echo "skipped: Xvfb is missing"; exit 77; }
server_args=$1
shift
log=$(mktemp)
# shellcheck disable=SC2086  # the server's arguments are words
coproc server { exec Xvfb -displayfd 1 -nolisten tcp -noreset $server_args 2>"$log"; }
# Kept: bash unsets server_PID as soon as the server ends.
# shellcheck disable=SC2154  # set by coproc
server_pid=$server_PID
trap 'kill "$server_pid" 2>/dev/null; rm -f "$log"' EXIT
# The server writes its display number once it accepts clients; EOF means it ended.
if ! read -r -t 60 number <&"${server[0]}" || [ -z "$number" ]; then
  echo "Xvfb did not start:" >&2
  cat "$log" >&2
  exit 1
fi
DISPLAY=:$number "$@"
