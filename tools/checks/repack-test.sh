#!/usr/bin/env bash
# The end of tools/test.sh: every download it built (the Debian packages, the zips and the
# tarballs), packed a second time from the same build tree under another umask, time zone and
# locale, must come out the same bytes, or a release could not be reproduced. The native build
# whose data files the cross builds took is QUORAX_NATIVE_BUILD. Run as root.
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$(pwd)
QUORAX_NATIVE_BUILD=$(realpath -m "${QUORAX_NATIVE_BUILD:-build-native}")
export QUORAX_NATIVE_BUILD
source tools/steps/reproducible.sh
source tools/arm64/build-system.sh
differ=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# again ARCHIVE COMMAND...: packs ARCHIVE again with COMMAND, fourteen hours east of UTC, in
# another locale and with nothing readable by others, and compares the bytes.
again() {
  local archive=$1 before
  shift
  before=$(sha256sum <"$archive")
  if ! (umask 0077 && TZ=QRX-14 LANG=C.UTF-8 LC_ALL=C.UTF-8 "$@") >"$log" 2>&1; then
    cat "$log" >&2
    echo "repack: packing $archive again failed" >&2
    exit 1
  fi
  if [ "$(sha256sum <"$archive")" = "$before" ]; then
    echo "repack: $archive is the same bytes"
  else
    echo "repack: $archive came out different" >&2
    differ=$((differ + 1))
  fi
}

again build-package/quorax_*_amd64.deb bash tools/package.sh
again build-windows/quorax-*-win64.zip cmake --build build-windows --target zip
again build-web/quorax-*-web.zip cmake --build build-web --target web_zip
again build-portable/quorax-*-linux-x86_64.tar.gz cmake --build build-portable --target tarball
again build-arm64/debian/quorax_*_arm64.deb bash tools/package.sh arm64 build-arm64/debian
again build-arm64/portable/quorax-*-linux-arm64.tar.gz cmake --build build-arm64/portable --target tarball
# The handheld build's CMake is the Debian 11 system's; the time zone and locale are given inside.
SHARED="$repo $QUORAX_NATIVE_BUILD" again build-arm64/handheld/quorax-*-handheld-arm64.zip \
  in_system "$(build_system)" env TZ=QRX-14 LANG=C.UTF-8 LC_ALL=C.UTF-8 \
  cmake --build "$repo/build-arm64/handheld" --target handheld_zip
if [ $differ -gt 0 ]; then
  echo "repack: $differ of the downloads are not reproducible" >&2
  exit 1
fi
