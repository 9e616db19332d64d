# Sourced by tools/test.sh and tools/checks/busy-test.sh: the two builds every test runs in, and their
# ctest runs. Run from the repository's top folder.
jobs=$(nproc)

# build PRESET: configures and builds everything with one of CMakePresets.json's builds, the same
# that an IDE opening the folder offers.
build() {
  cmake --preset "$1"
  cmake --build --preset "$1" -j"$jobs"
}
build_plain() { build plain; }         # build-test/, RelWithDebInfo
build_sanitized() { build sanitize; }  # build-sanitize/, Debug with both sanitizers

test_plain() { ctest --preset plain -j"$jobs"; }
test_sanitized() { ctest --preset sanitize -j"$jobs"; }

# What tests could leave in the temporary folder: scratch folders of their own and mktemp's.
leftovers() { (cd "${TMPDIR:-/tmp}" && ls -d quorax-* tmp.* 2>/dev/null | sort) || true; }
# no_new_leftovers BEFORE: fails, naming them, when folders have appeared since BEFORE was listed.
no_new_leftovers() {
  local new
  new=$(comm -13 <(echo "$1") <(leftovers))
  [ -z "$new" ] || { echo "the tests left these in ${TMPDIR:-/tmp}:"; echo "$new"; return 1; }
  echo "the tests left nothing in ${TMPDIR:-/tmp}"
}
