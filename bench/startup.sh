#!/usr/bin/env bash
# Start-up to the first shown screen, timed as whole processes: the game against a minimal Qt
# Widgets program, side by side in one run. Both quit after their first frame.
#   bash bench/startup.sh BUILD_DIR [RUNS]
# Measured on each platform of PLATFORMS (default "offscreen xcb"; xcb runs on the X server
# named by DISPLAY, or on an Xvfb of its own when DISPLAY is unset) and in two cases:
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
platforms="${PLATFORMS:-offscreen xcb}"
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

# Microseconds that one start of the program `$1` takes, to its end, with the folders `$2`.
time_us() {
  local start end
  start=$(date +%s%N)
  XDG_CACHE_HOME="$2/cache" XDG_CONFIG_HOME="$2/config" XDG_DATA_HOME="$2/data" \
    "$1" > /dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

median_ms() {
  sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)] / 1000}'
}

cache_written=no
printf '%-10s %-6s %12s %12s %6s\n' platform start minimal game ratio
for platform in $platforms; do
  export QT_QPA_PLATFORM="$platform"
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
    minimal=$(printf '%s\n' "${minimal_times[@]}" | median_ms)
    game=$(printf '%s\n' "${game_times[@]}" | median_ms)
    ratio=$(awk -v g="$game" -v m="$minimal" 'BEGIN {printf "%.2f", g / m}')
    printf '%-10s %-6s %9s ms %9s ms %6s\n' "$platform" "$case" "$minimal" "$game" "$ratio"
  done
done
echo "medians of $runs starts each; budget: ratio within 1.50"
echo "written to the game's cache folder: $cache_written"
