#!/usr/bin/env bash
# pack.sh ARCHIVE FOLDER NAMES...: packs NAMES (files or folders in FOLDER) into ARCHIVE, a .zip or
# a .tar.gz, so that the same files give the same bytes whoever packs them, wherever, whenever and
# under whatever umask, time zone and locale: names in byte order, every time SOURCE_DATE_EPOCH
# (tools/steps/reproducible.sh), owner root, modes 755 for folders and programs and 644 for the rest.
# The files in FOLDER are given those times and modes first.
set -euo pipefail
archive=$(realpath -m "$1") folder=$2
shift 2
source "$(dirname "$0")/reproducible.sh"
cd "$folder"
find "$@" -type d -exec chmod 755 {} +
find "$@" -type f -perm /111 -exec chmod 755 {} +
find "$@" -type f ! -perm /111 -exec chmod 644 {} +
find "$@" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
rm -f "$archive"
export LC_ALL=C
case $archive in
*.zip)
  # Zip keeps local times: read in UTC they are the same everywhere. -X leaves out owners and the
  # extra time fields; -D the folders' own entries, which unzip makes anyway.
  find "$@" -type f | sort | TZ=UTC zip -q -X -D -9 "$archive" -@
  ;;
*.tar.gz)
  tar --create --format=gnu --sort=name --owner=0 --group=0 --numeric-owner \
    --mtime="@$SOURCE_DATE_EPOCH" "$@" | gzip -9 -n >"$archive"
  ;;
*)
  echo "pack.sh: $archive is neither a .zip nor a .tar.gz" >&2
  exit 1
  ;;
esac
