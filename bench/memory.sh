#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Peak resident memory of whole processes: the game walked through a single fight (played to
# its end), the main menu and a new story's town (KESTRELVAINE_SCRIPTED_WALK), against the
# minimal Qt Widgets program at its first frame.
#   bash bench/memory.sh BUILD_DIR [RUNS]
# Measured on each platform of PLATFORMS (default "offscreen xcb"; xcb runs on the X server
# named by DISPLAY, or on an Xvfb of its own when DISPLAY is unset), with fresh per-user
# folders for every run. The figures are the medians of RUNS runs (default 3); a walk takes
# about ten seconds, most of it the enemy's pauses.
set -euo pipefail
build="${1:?usage: bench/memory.sh BUILD_DIR [RUNS]}"
runs="${2:-3}"
platforms="${PLATFORMS:-offscreen xcb}"

minimal_program="$build/bench/minimal_window"
game_program="$build/src/kestrelvaine"

# shellcheck source=bench/scratch_and_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/scratch_and_display.sh"

# The peak resident memory, in KiB, of one run of `$1` with the variable `$2` set.
peak_kib() {
  local folders="$scratch/run"
  rm -rf "$folders"
  mkdir -p "$folders/cache" "$folders/config" "$folders/data"
  if ! env "$2=1" XDG_CACHE_HOME="$folders/cache" XDG_CONFIG_HOME="$folders/config" \
    XDG_DATA_HOME="$folders/data" /usr/bin/time -f '%M' -o "$scratch/peak" \
    "$1" > /dev/null 2> "$scratch/errors"; then
    echo "memory.sh: $1 failed:" >&2
    cat "$scratch/errors" >&2
    exit 1
  fi
  cat "$scratch/peak"
}

median_mib() {
  sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)] / 1024}'
}

printf '%-10s %14s %14s %6s\n' platform minimal game ratio
for platform in $platforms; do
  export QT_QPA_PLATFORM="$platform"
  minimal_peaks=()
  game_peaks=()
  for ((i = 0; i < runs; i++)); do
    minimal_peaks+=("$(peak_kib "$minimal_program" KESTRELVAINE_EXIT_AFTER_FIRST_FRAME)")
    game_peaks+=("$(peak_kib "$game_program" KESTRELVAINE_SCRIPTED_WALK)")
  done
  minimal=$(printf '%s\n' "${minimal_peaks[@]}" | median_mib)
  game=$(printf '%s\n' "${game_peaks[@]}" | median_mib)
  ratio=$(awk -v g="$game" -v m="$minimal" 'BEGIN {printf "%.2f", g / m}')
  printf '%-10s %10s MiB %10s MiB %6s\n' "$platform" "$minimal" "$game" "$ratio"
done
echo "medians of $runs runs each; budget: ratio within 2.00"
