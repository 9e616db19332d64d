#!/usr/bin/env bash
# Every download of a release in one command (as root, on Debian 12), from a clean checkout: the
# amd64 and arm64 Debian packages, the Windows zip, the x86-64 and arm64 portable tarballs, the
# handheld zip and the web page's zip, with quorax-<version>.buildinfo (the commit and the version
# of every tool and Debian source package that went into them) and SHA256SUMS over them all, in
# build-release/. The per-target scripts build them, in a clone of the commit at
# build-release/source, so no earlier build's folders reach the release; each step's log is kept in
# build-release/logs/. Built again anywhere from the same commit with the same tools, the release
# is the same bytes (tools/reproduce.sh shows it).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
if [ -n "$(git status --porcelain)" ]; then
  echo "release: the checkout has changes not committed; a release is built from a commit alone" >&2
  git status --short >&2
  exit 1
fi
source tools/steps/reproducible.sh
version=$(sed -n 's/^project(quorax VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
out=$repo/build-release
source=$out/source
started=$SECONDS
rm -rf "$out"
mkdir -p "$out/logs"
git clone -q --no-local "$repo" "$source"
git -C "$source" -c advice.detachedHead=false checkout -q --detach "$(git rev-parse HEAD)"

# step NAME COMMAND...: runs COMMAND in the clone with its output in logs/NAME.log, saying so on one
# line; the end of the log is shown when it fails.
step() {
  local name=$1 began=$SECONDS
  shift
  printf 'release: %-28s' "$name"
  if ! (cd "$source" && "$@") >"$out/logs/$name.log" 2>&1; then
    echo "failed; the end of build-release/logs/$name.log:"
    tail -25 "$out/logs/$name.log"
    exit 1
  fi
  echo "$((SECONDS - began)) s"
}
export QUORAX_NATIVE_BUILD=$source/build-native
step packages bash tools/steps/install-packages.sh --release
step data-files bash -c 'source tools/steps/build-steps.sh && native_data'
step debian-amd64 bash tools/package.sh
step windows bash tools/windows/package.sh
step web bash tools/web/build.sh
step portable-x86_64 bash tools/linux/portable.sh
step arm64 bash tools/arm64/package.sh
step buildinfo bash -c "bash tools/steps/buildinfo.sh >'$out/quorax-$version.buildinfo'"

artifacts=(
  "build-package/quorax_${version}_amd64.deb"
  "build-arm64/quorax_${version}_arm64.deb"
  "build-windows/quorax-$version-win64.zip"
  "build-portable/quorax-$version-linux-x86_64.tar.gz"
  "build-arm64/quorax-$version-linux-arm64.tar.gz"
  "build-arm64/quorax-$version-handheld-arm64.zip"
  "build-web/quorax-$version-web.zip"
)
for artifact in "${artifacts[@]}"; do cp "$source/$artifact" "$out/"; done
cd "$out"
names=("${artifacts[@]##*/}" "quorax-$version.buildinfo")
sha256sum "${names[@]}" >SHA256SUMS
echo "release: quorax $version from $(git -C "$source" rev-parse --short HEAD) in $((SECONDS - started)) s, in $out:"
for name in "${names[@]}" SHA256SUMS; do printf '  %-40s %10s bytes\n' "$name" "$(stat -c %s "$name")"; done
