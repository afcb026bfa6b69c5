#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up to the first shown screen: the game against a minimal Qt Widgets program, side by
# side in one run. Both print a mark at their first frame and quit; each start is timed to
# that mark ("frame") and to the end of the process ("process", which adds the quitting).
#   bash bench/startup.sh BUILD_DIR [RUNS]
# Measured on each platform of PLATFORMS (default "offscreen xcb xcb+bus"; xcb runs on the X
# server named by DISPLAY, or on an Xvfb of its own when DISPLAY is unset, with no session
# bus; xcb+bus the same with a D-Bus session bus of the run's own, as on a desktop) and in two
# cases:
#   first  the first start of a fresh installation: empty cache, config and data folders
#          for every start;
#   later  every start after that: the folders an earlier start has used.
# The two programs take turns, run by run, so that a busy moment of the machine hits both
# alike; the figures are the medians. The game writes nothing to the cache folder; the last
# line says whether that held. With SOUND=1 the game is timed to the end of setting its sound
# up, which comes after its first frame, instead.
set -euo pipefail
build="${1:?usage: bench/startup.sh BUILD_DIR [RUNS]}"
runs="${2:-31}"
platforms="${PLATFORMS:-offscreen xcb xcb+bus}"
export KESTRELVAINE_EXIT_AFTER_FIRST_FRAME=1
if [[ -n "${SOUND:-}" ]]; then
  export KESTRELVAINE_EXIT_AFTER_SOUND=1
fi

minimal_program="$build/bench/minimal_window"
game_program="$build/src/kestrelvaine"

# shellcheck source=bench/scratch_and_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/scratch_and_display.sh"

# The per-user folders of one program: cache, config and data under one folder of its own.
folders_of() {
  echo "$scratch/$(basename "$1")"
}

empty_folders() {
  rm -rf "$1"
  mkdir -p "$1/cache" "$1/config" "$1/data"
}

# Microseconds that one start of the program `$1` takes with the folders `$2`: to its
# first-frame mark, then to its end.
time_us() {
  local start end mark
  start=$(date +%s%N)
  mark=$(XDG_CACHE_HOME="$2/cache" XDG_CONFIG_HOME="$2/config" XDG_DATA_HOME="$2/data" \
    "$1" 2>&1 > /dev/null | awk '/^first frame / {print $3}')
  end=$(date +%s%N)
  if [[ -n "$mark" ]]; then
    echo "$((mark - start / 1000)) $(((end - start) / 1000))"
  else
    echo "- $(((end - start) / 1000))"  # a program that prints no mark
  fi
}

# The median of column `$1` of the lines read, in milliseconds.
median_ms() {
  awk -v c="$1" '$c != "-" {print $c}' | sort -n |
    awk '{a[NR]=$1} END {if (NR) printf "%.1f", a[int((NR+1)/2)] / 1000; else printf "-"}'
}

bus_pid=""
stop_bus() {
  if [[ -n "$bus_pid" ]]; then
    kill "$bus_pid" 2> /dev/null || true
    bus_pid=""
  fi
  unset DBUS_SESSION_BUS_ADDRESS
}
trap 'stop_bus; cleanup' EXIT

cache_written=no
printf '%-10s %-6s %-8s %12s %12s %6s\n' platform start to minimal game ratio
for platform in $platforms; do
  stop_bus
  if [[ "$platform" == *+bus ]]; then
    read -r DBUS_SESSION_BUS_ADDRESS bus_pid < <(dbus-daemon --session --fork --print-address=1 \
      --print-pid=1 | paste -sd ' ')
    export DBUS_SESSION_BUS_ADDRESS
  fi
  export QT_QPA_PLATFORM="${platform%+bus}"
  for case in first later; do
    # One untimed start of each first, so that both find the libraries in the page cache
    # and, for later starts, their folders as an earlier start left them.
    for program in "$minimal_program" "$game_program"; do
      empty_folders "$(folders_of "$program")"
      time_us "$program" "$(folders_of "$program")" > /dev/null
    done
    minimal_times=()
    game_times=()
    for ((i = 0; i < runs; i++)); do
      for program in "$minimal_program" "$game_program"; do
        folders="$(folders_of "$program")"
        if [[ "$case" == first ]]; then
          empty_folders "$folders"
        fi
        took="$(time_us "$program" "$folders")"
        if [[ "$program" == "$minimal_program" ]]; then
          minimal_times+=("$took")
        else
          game_times+=("$took")
        fi
      done
      if [[ -n "$(ls -A "$(folders_of "$game_program")/cache")" ]]; then
        cache_written=yes
      fi
    done
    for column in 1 2; do
      minimal=$(printf '%s\n' "${minimal_times[@]}" | median_ms "$column")
      game=$(printf '%s\n' "${game_times[@]}" | median_ms "$column")
      ratio=$(awk -v g="$game" -v m="$minimal" 'BEGIN {if (g == "-") print "-"; else printf "%.2f", g / m}')
      to=$([[ "$column" == 1 ]] && echo frame || echo process)
      printf '%-10s %-6s %-8s %9s ms %9s ms %6s\n' "$platform" "$case" "$to" "$minimal" "$game" \
        "$ratio"
    done
  done
done
echo "medians of $runs starts each; budget: first frame within 1.30 of the minimal program's"
echo "written to the game's cache folder: $cache_written"
