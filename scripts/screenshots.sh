#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the game and retakes the README's screenshots from it, into docs/screenshots/.
# The pictures are taken into a folder of their own first and copied over only when every
# screen appeared as expected.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/screenshots" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKV_BUILD_UI=ON -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF
cmake --build "$root/build/screenshots" --target kestrelvaine-screenshots

shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
# The README shows the game in English, whatever the language of this machine, on a screen
# of 1920x1080 with room for the 1280x720 window (the offscreen platform's own is 800x800, and
# the game fits its window to the screen).
screens="$shots/screens.json"
echo '{"screens": [{"name": "Desk", "x": 0, "y": 0, "width": 1920, "height": 1080}]}' > "$screens"
LANGUAGE=en QT_QPA_PLATFORM="offscreen:configfile=$screens" \
  "$root/build/screenshots/src/kestrelvaine-screenshots" "$shots"
rm "$screens"
mkdir -p "$root/docs/screenshots"
cp "$shots"/*.png "$root/docs/screenshots/"
echo "Screenshots written to docs/screenshots/"
