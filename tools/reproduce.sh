#!/usr/bin/env bash
# Builds this commit's release a second time the way another builder would, and compares it with
# the one in build-release/ (made first by tools/release.sh when it is missing): from another
# clone, in a folder of another name and length (in TMPDIR), later, under another umask, time
# zone, locale and HOME, with an empty library cache, so that every library is built again. It
# compares the two buildinfo files first (other tool versions make other bytes, and it says so),
# then every download, naming each that differs with diffoscope's outline of where, and keeps the
# second build's downloads in build-reproduce/ when any differs. Run as root; it takes as long as
# a release with nothing cached. Exits 0 when every download is the same.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
first=$repo/build-release
if [ ! -f "$first/SHA256SUMS" ] || [ "$(git -C "$first/source" rev-parse HEAD 2>/dev/null)" != "$(git rev-parse HEAD)" ]; then
  bash tools/release.sh
fi
bash tools/steps/install-packages.sh --release >/dev/null
other=$(mktemp -d "${TMPDIR:-/tmp}/quorax-second-builder.XXXXXXXXXX")
trap 'rm -rf "$other"' EXIT
mkdir "$other/home"
git clone -q --no-local "$repo" "$other/elsewhere"
git -C "$other/elsewhere" -c advice.detachedHead=false checkout -q --detach "$(git rev-parse HEAD)"
echo "reproduce: building again in $other/elsewhere"
(
  umask 0077
  cd "$other/elsewhere"
  # A POSIX time zone fourteen hours east, which needs no time zone data.
  env -u XDG_CACHE_HOME -u SOURCE_DATE_EPOCH TZ=QRX-14 LANG=C.UTF-8 LC_ALL=C.UTF-8 HOME="$other/home" \
    QUORAX_CACHE="$other/cache" bash tools/release.sh
)
second=$other/elsewhere/build-release

buildinfo=$(cd "$first" && ls ./*.buildinfo)
if ! diff -u "$first/$buildinfo" "$second/$buildinfo"; then
  echo "reproduce: the two builds used different tools (above): their downloads may differ for that alone"
fi
differ=0
while read -r sum name; do
  if [ "$(sha256sum <"$second/$name" | cut -d' ' -f1)" = "$sum" ]; then
    echo "reproduce: $name is the same"
  else
    differ=$((differ + 1))
    echo "reproduce: $name differs; where, as diffoscope outlines it:"
    diffoscope --text - --no-progress "$first/$name" "$second/$name" 2>/dev/null |
      grep -E '^(│ *)*(--- |├── )' | head -40 || true
  fi
done <"$first/SHA256SUMS"
if [ $differ -gt 0 ]; then
  # The second build's folder goes with this script; what it made is kept for a closer look.
  kept=$repo/build-reproduce
  rm -rf "$kept"
  mkdir "$kept"
  find "$second" -maxdepth 1 -type f -exec cp -t "$kept" {} +
  cp -r "$second/logs" "$kept/"
  echo "reproduce: $differ of the downloads differ; the second build's are kept in $kept"
  exit 1
fi
echo "reproduce: every download is the same bytes; SHA256SUMS:"
cat "$second/SHA256SUMS"
