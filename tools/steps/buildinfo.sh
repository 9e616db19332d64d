#!/usr/bin/env bash
# Prints what a release was built from (tools/release.sh keeps it as quorax-<version>.buildinfo):
# the commit and its time, the version of every compiler and packing tool, those of the Debian
# packages they come from and of the Debian source packages whose libraries go into the downloads,
# and the compiler of the Debian 11 system that builds the handheld zip. Two builds that print
# the same can be expected to make the same bytes. Run after the builds, from the repository.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/steps/reproducible.sh
source tools/steps/source-packages.sh
first_line() { "$@" 2>&1 | head -1; }

echo "Source: quorax"
echo "Version: $(sed -n 's/^project(quorax VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
echo "Commit: $(git rev-parse HEAD)"
echo "Source-Date-Epoch: $SOURCE_DATE_EPOCH"
echo "Build-Architecture: $(dpkg --print-architecture)"
echo "Tools:"
for tool in g++ aarch64-linux-gnu-g++ x86_64-w64-mingw32-g++-posix emcc cmake; do
  echo " $tool: $(first_line "$tool" --version)"
done
echo " node: $(node --version)"
echo "Packages:"
packages=(g++-12 gcc-12 binutils libc6-dev libstdc++-12-dev
  g++-aarch64-linux-gnu gcc-aarch64-linux-gnu binutils-aarch64-linux-gnu libc6-dev-arm64-cross
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  emscripten binaryen clang-14 lld-14 llvm-14 nodejs
  cmake make dpkg-dev tar gzip zip debootstrap
  fluidsynth musescore-general-soundfont-small vorbis-tools espeak-ng fonts-dejavu-core
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-dev:arm64 libsdl2-mixer-dev:arm64
  libsdl2-ttf-dev:arm64)
dpkg-query -W -f=' ${Package}:${Architecture} ${Version}\n' "${packages[@]}"
echo "Source-Packages-Built:"
source_versions libsdl2 libsdl2-mixer libsdl2-ttf freetype | sed 's/^/ /'
echo "Handheld-Build-System:"
source tools/arm64/build-system.sh
in_system "$(build_system)" sh -c 'echo " Debian $(cat /etc/debian_version)"
  echo " aarch64-linux-gnu-g++: $(aarch64-linux-gnu-g++ --version | head -1)"
  dpkg-query -W -f=" \${Package}:\${Architecture} \${Version}\n" g++-aarch64-linux-gnu \
    binutils-aarch64-linux-gnu libc6-dev-arm64-cross cmake zip'
