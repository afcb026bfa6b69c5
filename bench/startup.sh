#!/usr/bin/env bash
# Start-up to the first shown screen, timed as whole processes: the game against a minimal Qt
# Widgets program, side by side in one run. Both quit after their first frame.
#   bash bench/startup.sh BUILD_DIR [RUNS]
# The two programs take turns, run by run, so that a busy moment of the machine hits both
# alike; the figures are the medians.
set -euo pipefail
build="${1:?usage: bench/startup.sh BUILD_DIR [RUNS]}"
runs="${2:-31}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export KESTRELVAINE_EXIT_AFTER_FIRST_FRAME=1
# Saves and the kept copies of the pictures go to folders of the run's own. The first start
# below keeps the copies; the timed ones are the starts a player sees every time after that.
export XDG_DATA_HOME="$(mktemp -d)"
export XDG_CACHE_HOME="$(mktemp -d)"
trap 'rm -rf "$XDG_DATA_HOME" "$XDG_CACHE_HOME"' EXIT

minimal_program="$build/bench/minimal_window"
game_program="$build/src/kestrelvaine"

# Microseconds that one start of the program takes, to its end.
time_us() {
  local start end
  start=$(date +%s%N)
  "$1" > /dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

median_ms() {
  sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)] / 1000}'
}

# One start of each first, so that both find the libraries in the page cache.
time_us "$minimal_program" > /dev/null
time_us "$game_program" > /dev/null

minimal_times=()
game_times=()
for ((i = 0; i < runs; i++)); do
  minimal_times+=("$(time_us "$minimal_program")")
  game_times+=("$(time_us "$game_program")")
done

minimal=$(printf '%s\n' "${minimal_times[@]}" | median_ms)
game=$(printf '%s\n' "${game_times[@]}" | median_ms)
ratio=$(awk -v g="$game" -v m="$minimal" 'BEGIN {printf "%.2f", g / m}')
echo "minimal Qt window: ${minimal} ms median of ${runs}"
echo "kestrelvaine:      ${game} ms median of ${runs}"
echo "ratio:             ${ratio} (budget 1.30)"
