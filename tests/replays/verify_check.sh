#!/usr/bin/env bash
# quorax-sim --verify on the runs a player may hand it: the winning run verifies (exit 0); the same
# run with a shot left out fails at its first check (exit 1); what is not a run, or a
# run damaged or hostile, is refused with the line and the reason (exit 2), never a crash or a hang.
set -u
sim=$1 run=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# expect CODE TEXT FILE: quorax-sim --verify FILE ends with CODE and says TEXT (stdout and stderr).
expect() {
  local said code=0
  said=$(timeout 300 "$sim" --verify "$3" 2>&1) || code=$?
  if [ "$code" = "$1" ] && [[ $said == *"$2"* ]]; then
    echo "ok ($code): $said"
  else
    echo "FAILED: $3 gave $code, not $1 saying \"$2\": $said"
    failed=1
  fi
}

expect 0 "verified: win from land 4, 3627 frames, game time 1:48.81" "$run"

# The first shot left out, every count as it was: a bullet more from then on. (A walk a frame
# shorter is no sure change: the bot often walks into a wall.)
sed '0,/^1 SPACE$/s//1/' "$run" >"$work/moved.run"
expect 1 "differs: first at the check at frame 1000 (line 8)" "$work/moved.run"
grep -v '^#' "$run" >"$work/keys.script"
expect 2 "a key script, not a run" "$work/keys.script"
{ head -n 7 "$run"; grep '^# check' "$run"; grep -v '^#' "$run"; echo "set speed 40"; } >"$work/choice.run"
expect 2 "line $(($(wc -l <"$work/choice.run"))): this version has no choice \"speed 40\"" "$work/choice.run"
# A header that calls a run assisted which never was, or the other way round, is no true account.
{ head -n 7 "$run"; echo "# assisted"; grep '^# check' "$run"; grep -v '^#' "$run"; } >"$work/claims.run"
expect 1 "the run says win from land 4, 3627 frames, game time 1:48.81, assisted" "$work/claims.run"
{ head -n 7 "$run"; grep '^# check' "$run"; echo "set speed 50"; grep -v '^#' "$run"; } >"$work/slowed.run"
expect 1 "replayed win from land 4, 3627 frames, game time 1:48.81, assisted" "$work/slowed.run"
sed 's/^# game time .*/# game time 0:01.00/' "$run" >"$work/lies.run"
expect 2 "a game time of 0:01.00 is not 3627 play frames" "$work/lies.run"
{ head -n 7 "$run"; echo "# check 0 $(printf 'a%.0s' {1..64})"; echo "99999999999 RIGHT"; } >"$work/huge.run"
expect 2 "is no frame count" "$work/huge.run"
head -c 4000 "$sim" >"$work/junk.run"  # binary junk, the same every time
printf '# quorax run 1\n' | cat - "$work/junk.run" >"$work/junk-header.run"
expect 2 "line" "$work/junk.run"
expect 2 "line" "$work/junk-header.run"
yes 1 | head -n 600000 >"$work/lines.run"
expect 2 "line 500001: more than 500000 lines" "$work/lines.run"
exit $failed
