#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The whole program started on a machine without an audio output, ended once its sound is set
# up: it succeeds and says nothing at all, for a game without sound is nothing wrong.
#   bash tests/ui/frontend/sound_start_test.sh PROGRAM
set -euo pipefail
program="${1:?usage: sound_start_test.sh PROGRAM}"
folders="$(mktemp -d)"
trap 'rm -rf "$folders"' EXIT
mkdir -p "$folders/cache" "$folders/config" "$folders/data" "$folders/runtime"
chmod 700 "$folders/runtime"
# A screen of a player's size: on the offscreen platform's own 800x800 one the window would
# have to shrink to fit, and that platform says it cannot pass the new size on.
echo '{"screens": [{"name": "Desk", "x": 0, "y": 0, "width": 1920, "height": 1080}]}' \
  > "$folders/screens.json"

# No sound server to be found, whatever the machine running the test has.
if ! QT_QPA_PLATFORM="offscreen:configfile=$folders/screens.json" \
  KESTRELVAINE_EXIT_AFTER_SOUND=1 PULSE_SERVER=unix:/nonexistent/kestrelvaine-test \
  XDG_RUNTIME_DIR="$folders/runtime" XDG_CACHE_HOME="$folders/cache" \
  XDG_CONFIG_HOME="$folders/config" XDG_DATA_HOME="$folders/data" \
  timeout 60 "$program" > /dev/null 2> "$folders/said"; then
  echo "the program did not end cleanly once its sound was set up:" >&2
  cat "$folders/said" >&2
  exit 1
fi
if [[ -s "$folders/said" ]]; then
  echo "the program said something without an audio output:" >&2
  cat "$folders/said" >&2
  exit 1
fi
