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
# The README shows the game in English, whatever the language of this machine.
LANGUAGE=en QT_QPA_PLATFORM=offscreen "$root/build/screenshots/src/kestrelvaine-screenshots" "$shots"
mkdir -p "$root/docs/screenshots"
cp "$shots"/*.png "$root/docs/screenshots/"
echo "Screenshots written to docs/screenshots/"
