#!/usr/bin/env bash
# Start-up to the first shown screen, timed as whole processes: the game against a minimal Qt
# Widgets program, side by side in one run. Both quit after their first frame.
#   bash bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build="${1:?usage: bench/startup.sh BUILD_DIR [RUNS]}"
runs="${2:-21}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export KESTRELVAINE_EXIT_AFTER_FIRST_FRAME=1
export XDG_DATA_HOME="$(mktemp -d)"
trap 'rm -rf "$XDG_DATA_HOME"' EXIT

median_ms() {
  local program="$1" times=()
  for ((i = 0; i < runs; i++)); do
    local start end
    start=$(date +%s%N)
    "$program" > /dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)] / 1000}'
}

# Interleave the two so that a busy moment of the machine hits both alike.
minimal=$(median_ms "$build/bench/minimal_window")
game=$(median_ms "$build/src/kestrelvaine")
minimal_again=$(median_ms "$build/bench/minimal_window")
reference=$(awk -v a="$minimal" -v b="$minimal_again" 'BEGIN {printf "%.1f", (a < b ? a : b)}')
ratio=$(awk -v g="$game" -v m="$reference" 'BEGIN {printf "%.2f", g / m}')
echo "minimal Qt window: ${reference} ms median of ${runs}"
echo "kestrelvaine:      ${game} ms median of ${runs}"
echo "ratio:             ${ratio} (budget 1.30)"
