#!/usr/bin/env bash
# Makes the pictures the front page and the guides show, in docs/pictures/:
#   play.png   land 1 after 600 frames of the bot's winning run, drawn by quorax-sim;
#   phone.png  the web page on a landscape phone (844x390) in land 1, walking and firing with its
#              touch controls, taken in headless Chromium by tools/docs/phone-picture.mjs.
# Both are palettised PNGs of a few tens of KB. A picture is replaced only when its pixels differ
# from the one there: PNG writers put dates in the file, and the phone's picture depends on how
# long a finger was held, so it comes out a little different each time.
# QUORAX_NATIVE_BUILD names the native build to take quorax-sim from (build-test, made when
# missing); the page is build-web/page, built by tools/web/build.sh when missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
native=${QUORAX_NATIVE_BUILD:-build-test}
pictures=docs/pictures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ ! -x "$native/bin/quorax-sim" ]; then
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$native" -j"$(nproc)" --target quorax-sim assets music demos
fi
[ -f build-web/page/index.html ] || QUORAX_NATIVE_BUILD=$native bash tools/web/build.sh

# keep NEW NAME [CONVERT_OPTIONS...]: NEW as docs/pictures/NAME, a PNG of at most 256 colours,
# unless the picture there has the same pixels.
keep() {
  local new=$1 name=$2
  shift 2
  convert "$new" "$@" -strip -define png:exclude-chunks=date,time "PNG8:$work/$name"
  if [ -f "$pictures/$name" ] && [ "$(compare -metric AE "$pictures/$name" "$work/$name" null: 2>&1)" = 0 ]; then
    echo "$pictures/$name: the same pixels, kept"
  else
    mkdir -p "$pictures"
    mv "$work/$name" "$pictures/$name"
    echo "$pictures/$name: $(stat -c %s "$pictures/$name") bytes"
  fi
}

# The run's first 600 frames, cut as the title's demos are.
cmake -DRUN=tests/replays/win_from_F1.run -DFRAMES=600 -DOUT="$work/play.txt" -P tools/demo/cut_run.cmake
(cd "$native/bin" && ./quorax-sim --screenshot "$work/play.bmp" "$work/play.txt" >/dev/null)
keep "$work/play.bmp" play.png

(cd tools/web && npm ci --no-audit --no-fund --loglevel=error)
node tools/docs/phone-picture.mjs build-web/page "$work/phone-full.png"
keep "$work/phone-full.png" phone.png -dither None -colors 256
