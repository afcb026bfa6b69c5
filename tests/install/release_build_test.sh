#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A release build is reproducible: two release builds of the same sources, in two folders
# of different depth, install the same files byte for byte, and no installed program names
# the source tree or either build folder.
#   bash tests/install/release_build_test.sh SOURCE_DIR SCRATCH_DIR [JOBS]
set -euo pipefail
usage="usage: release_build_test.sh SOURCE_DIR SCRATCH_DIR [JOBS]"
source_dir="$(cd "${1:?$usage}" && pwd -P)"
scratch="${2:?$usage}"
jobs="${3:-$(nproc)}"

rm -rf "$scratch"
mkdir -p "$scratch"
scratch="$(cd "$scratch" && pwd -P)"
builds=("$scratch/a" "$scratch/other/b")
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct 2> /dev/null || echo 0)}"
for build in "${builds[@]}"; do
  cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF > /dev/null
  cmake --build "$build" -j "$jobs" > /dev/null
  DESTDIR="$build/installed" cmake --install "$build" --prefix /usr > /dev/null
done

failed=0
if ! diff -r "${builds[0]}/installed" "${builds[1]}/installed"; then
  echo "two release builds installed different files" >&2
  failed=1
fi
for program in "${builds[0]}"/installed/usr/bin/*; do
  # Qt keeps its string literals in UTF-16: both encodings are searched.
  if { strings -a "$program" && strings -a -e l "$program"; } |
    grep -F -e "$source_dir" -e "${builds[0]}" -e "${builds[1]}"; then
    echo "$(basename "$program") names a folder of the machine it was built on" >&2
    failed=1
  fi
done
if ((failed == 0)); then
  echo "two release builds are identical and name no folder of the build"
fi
exit "$failed"
