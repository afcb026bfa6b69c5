#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What `cmake --install` puts under a prefix fits together as a desktop expects: the
# description's launchable is the installed menu entry (appstreamcli validate-tree), the
# entry's Exec is an installed program, and its Icon is in the hicolor theme as a scalable
# drawing and as a picture of each size that its folder names.
#   bash tests/install/installed_tree_test.sh CMAKE BUILD_DIR
set -euo pipefail
usage="usage: installed_tree_test.sh CMAKE BUILD_DIR"
cmake="${1:?$usage}"
build="${2:?$usage}"

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" > /dev/null

failed=0
if ! appstreamcli validate-tree --no-net "$prefix"; then
  failed=1
fi

entries=("$prefix"/share/applications/*.desktop)
if [[ ${#entries[@]} -ne 1 || ! -f "${entries[0]}" ]]; then
  echo "expected one menu entry, found: ${entries[*]}" >&2
  exit 1
fi
entry="${entries[0]}"
key() { sed -n "s/^$1=//p" "$entry"; }

program="$(key Exec | cut -d' ' -f1)"
if [[ ! -x "$prefix/bin/$program" && ! -x "$prefix/games/$program" ]]; then
  echo "Exec=$program is not an installed program" >&2
  failed=1
fi

icon="$(key Icon)"
theme="$prefix/share/icons/hicolor"
if [[ ! -s "$theme/scalable/apps/$icon.svg" ]]; then
  echo "no scalable icon $icon.svg" >&2
  failed=1
fi
for size in 16 22 24 32 48 64 128 256; do
  picture="$theme/${size}x${size}/apps/$icon.png"
  if [[ ! -f "$picture" ]]; then
    echo "no $size px icon: $picture" >&2
    failed=1
    continue
  fi
  # width and height, big-endian, from the PNG header
  read -r -a header <<< "$(od -An -tu1 -j16 -N8 "$picture")"
  width=$(((header[0] << 24) | (header[1] << 16) | (header[2] << 8) | header[3]))
  height=$(((header[4] << 24) | (header[5] << 16) | (header[6] << 8) | header[7]))
  if [[ "$width" -ne "$size" || "$height" -ne "$size" ]]; then
    echo "the $size px icon is $width x $height" >&2
    failed=1
  fi
done
exit "$failed"
