# Sourced by every script that builds a download (through tools/steps/build-steps.sh, and by
# tools/package.sh): what makes two builds of the same commit give the same bytes, wherever and
# whenever they run. The archives themselves are packed by tools/steps/pack.sh. Run as
# "bash reproducible.sh COMMAND...", it runs COMMAND with these settings.

# The one time every build stamps into what it makes (the archives' file times, the Debian
# package's): the last commit's, unless the caller gives one; sources outside git take their top
# CMakeLists.txt's time.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$(dirname "${BASH_SOURCE[0]}")" log -1 --format=%ct 2>/dev/null ||
    stat -c %Y "$(dirname "${BASH_SOURCE[0]}")/../../CMakeLists.txt")
fi
export SOURCE_DATE_EPOCH

# map_build_paths FOLDER: C and C++ compilers configured from now on (CMake reads CFLAGS and
# CXXFLAGS when it first configures a build) write FOLDER as /build in what they make: the path of
# a temporary or cache folder would otherwise reach the libraries through __FILE__ and debug data.
map_build_paths() {
  export CFLAGS="${CFLAGS:+$CFLAGS }-ffile-prefix-map=$1=/build"
  export CXXFLAGS="${CXXFLAGS:+$CXXFLAGS }-ffile-prefix-map=$1=/build"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then exec "$@"; fi
