#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the game finds its pictures, started to its first frame from each place it can run:
# the build tree, an installation whose prefix was moved after `cmake --install` (so only the
# lookup relative to the program can work), the program alone with the pictures in the XDG data
# folders, and, in a development build (DEVELOPMENT 1), the program alone with nothing but the
# source tree. The installed program is also started from games/ beside bin/, where Debian
# puts it. In each it must load its pictures from the folder expected there and miss none.
#   bash tests/install/pictures_found_test.sh CMAKE BUILD_DIR PROGRAM SOURCE_DIR DEVELOPMENT
set -euo pipefail
usage="usage: pictures_found_test.sh CMAKE BUILD_DIR PROGRAM SOURCE_DIR DEVELOPMENT"
cmake="${1:?$usage}"
build="${2:?$usage}"
program="${3:?$usage}"
source_dir="${4:?$usage}"
development="${5:?$usage}"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
scratch="$(cd "$scratch" && pwd -P)"
mkdir -p "$scratch/home/runtime" "$scratch/empty"
chmod 700 "$scratch/home/runtime"

"$cmake" --install "$build" --prefix "$scratch/staged" > /dev/null
mv "$scratch/staged" "$scratch/moved"
mkdir -p "$scratch/alone"
cp "$scratch/moved/bin/kestrelvaine" "$scratch/alone/"
mkdir -p "$scratch/moved/games"
cp "$scratch/moved/bin/kestrelvaine" "$scratch/moved/games/"

# name|program|XDG_DATA_DIRS|folder the pictures must come from
cases="build tree|$program|$scratch/empty|$(cd "$(dirname "$program")" && pwd -P)/images
moved installation|$scratch/moved/bin/kestrelvaine|$scratch/empty|$scratch/moved/share/kestrelvaine/images
installation in games/|$scratch/moved/games/kestrelvaine|$scratch/empty|$scratch/moved/share/kestrelvaine/images
program alone, data folders|$scratch/alone/kestrelvaine|$scratch/moved/share|$scratch/moved/share/kestrelvaine/images"
if [[ "$development" == 1 ]]; then
  cases+="
program alone, source tree|$scratch/alone/kestrelvaine|$scratch/empty|$(cd "$source_dir" && pwd -P)/images"
fi

failed=0
while IFS='|' read -r name run data_dirs expected; do
  log="$scratch/log"
  if ! KESTRELVAINE_EXIT_AFTER_FIRST_FRAME=1 QT_QPA_PLATFORM=offscreen \
    QT_LOGGING_RULES="kestrelvaine.paths.info=true" QT_MESSAGE_PATTERN="%{category}: %{message}" \
    XDG_DATA_HOME="$scratch/home/data" XDG_CONFIG_HOME="$scratch/home/config" \
    XDG_CACHE_HOME="$scratch/home/cache" XDG_RUNTIME_DIR="$scratch/home/runtime" \
    XDG_DATA_DIRS="$data_dirs" \
    timeout 60 "$run" > /dev/null 2> "$log"; then
    echo "$name: the game did not end cleanly after its first frame" >&2
    cat "$log" >&2
    failed=1
    continue
  fi
  if ! grep -qxF "kestrelvaine.paths: images: $expected" "$log"; then
    echo "$name: pictures not taken from $expected" >&2
    cat "$log" >&2
    failed=1
  fi
  if grep -q "^Missing picture" "$log"; then
    echo "$name: pictures missing" >&2
    grep "^Missing picture" "$log" >&2
    failed=1
  fi
done <<< "$cases"
exit "$failed"
