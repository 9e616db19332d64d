#!/usr/bin/env bash
# Cross-builds SDL2, SDL2_mixer, SDL2_ttf and FreeType for 64-bit Windows from Debian's own source
# packages into a cached prefix, and prints that prefix's path on stdout (the build's log goes to
# stderr). The cache lies outside the build tree, keyed by the source packages' versions and by this
# script and the toolchain file, so a changed recipe or a Debian update builds afresh and anything
# else takes seconds. QUORAX_CACHE overrides the cache folder. Needs a deb-src entry and the MinGW
# packages (tools/steps/install-packages.sh --windows).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
toolchain=$top/cmake/mingw-w64.cmake
sources=(libsdl2 libsdl2-mixer libsdl2-ttf freetype)

source "$(dirname "$0")/../steps/source-packages.sh"
versions=$(source_versions "${sources[@]}")
open_prefix windows "$versions
$(cat "$0" "$toolchain" "$(dirname "$0")/../steps/source-packages.sh")"
jobs=$(nproc)
# The DLLs without libgcc's DLL; CMake adds the toolchain's own linker flags to these.
export LDFLAGS=-static-libgcc

# build SOURCE_FOLDER CMAKE_OPTIONS...: a release build installed into the prefix.
build() {
  local src=$1
  shift
  cmake -S "$src" -B "$src/build-windows" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQUORAX_WINDOWS_PREFIX="$building" -DCMAKE_PREFIX_PATH="$building" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release "$@"
  cmake --build "$src/build-windows" -j"$jobs"
  DESTDIR=$work/stage cmake --install "$src/build-windows"
}

# link_dlls_directly: has every program and DLL linked against these libraries read the DLL itself
# (GNU ld can) instead of its import library. ld orders the DLLs a program imports by the paths of
# the import libraries it read, so SDL2.dll came before or after KERNEL32.dll as this prefix lay
# before or after /usr, and the same sources gave other bytes in another folder. From the DLLs the
# order is the same wherever the prefix lies.
link_dlls_directly() {
  local targets
  mapfile -t targets < <(grep -l 'IMPORTED_IMPLIB_RELEASE' "$building"/lib/cmake/*/*-release.cmake)
  # shellcheck disable=SC2016  # ${_IMPORT_PREFIX} is CMake's, in the file
  sed -i 's|IMPORTED_IMPLIB_RELEASE "${_IMPORT_PREFIX}/lib/lib\(.*\)\.dll\.a"|IMPORTED_IMPLIB_RELEASE "${_IMPORT_PREFIX}/bin/\1.dll"|' "${targets[@]}"
  if grep -n 'IMPORTED_IMPLIB_RELEASE.*\.dll\.a' "${targets[@]}"; then
    echo "$(basename "$0"): these targets still link import libraries" >&2
    return 1
  fi
}

sdl=$(fetch libsdl2)
build "$sdl" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
licence SDL2 "$sdl/LICENSE.txt"
link_dlls_directly

build_sdl_companions
link_dlls_directly

close_prefix "$versions"
