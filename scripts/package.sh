#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the game's Debian package the Debian way (dpkg-buildpackage over debian/, in a clean
# copy of the sources under build/debian) and checks it with lintian, which must report no
# error and no warning. The package lands in build/debian:
#   sudo apt-get install ./build/debian/kestrelvaine_*.deb
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${KV_JOBS:-$(nproc)}"

bash "$root/scripts/setup.sh" --package

version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"
upstream="${version%-*}"
out="$root/build/debian"
tree="$out/kestrelvaine-$upstream"
rm -rf "$out"
mkdir -p "$tree"

# dpkg-buildpackage writes its results beside the tree it builds, so it builds a copy: the
# files of the working tree that git knows, or, outside git, everything but the builds.
if git -C "$root" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
    xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
    tar --null -T - -cf -) | tar -xf - -C "$tree"
else
  (cd "$root" && tar --exclude=./build -cf - .) | tar -xf - -C "$tree"
fi

(cd "$tree" && dpkg-buildpackage -us -uc -b -J"$jobs")

changes=("$out"/kestrelvaine_"${version}"_*.changes)
lintian --fail-on error,warning --tag-display-limit 0 "${changes[@]}"

# An installed program must not name the folder it was built in.
unpacked="$out/unpacked"
for deb in "$out"/kestrelvaine_"${version}"_*.deb; do
  dpkg-deb -x "$deb" "$unpacked"
done
for program in "$unpacked"/usr/games/*; do
  # Qt keeps its string literals in UTF-16: both encodings are searched.
  if { strings -a "$program" && strings -a -e l "$program"; } | grep -F -e "$tree" -e "$root"; then
    echo "$program names the folder it was built in" >&2
    exit 1
  fi
done
ls "$out"/kestrelvaine_*.deb
