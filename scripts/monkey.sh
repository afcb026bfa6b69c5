#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the game's random-input test for a long while under AddressSanitizer and
# UndefinedBehaviorSanitizer: seed after seed, each for a few minutes, several at once, until
# the time is up or a seed fails. A failing seed's report (the steps that led to it) is kept
# in build/sanitize/monkey/seed-N.log, and the script says how to replay it.
#
#   bash scripts/monkey.sh [minutes, 60] [seeds at once, 4] [minutes a seed, 5] [first seed, 100]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
minutes="${1:-60}"
jobs="${2:-4}"
per_seed="${3:-5}"
seed="${4:-100}"

bash "$root/scripts/setup.sh"
build="$root/build/sanitize"
cmake -S "$root" -B "$build" -G Ninja -DKV_WARNINGS_AS_ERRORS=ON -DCMAKE_BUILD_TYPE=Debug \
  -DKV_SANITIZE=ON -DKV_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target monkey_tests

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export KV_MONKEY_SECONDS=$((per_seed * 60))
logs="$build/monkey"
mkdir -p "$logs"

play() {
  local s="$1"
  # A seed that outlives its time by two minutes is held somewhere: the abort makes it print
  # its steps.
  if KV_MONKEY_SEED="$s" timeout --signal=ABRT $((per_seed * 60 + 120)) \
    "$build/tests/monkey_tests" >"$logs/seed-$s.log" 2>&1; then
    grep -h '^Monkey seed' "$logs/seed-$s.log" || true
    rm -f "$logs/seed-$s.log"
  else
    echo "Seed $s FAILED: see $logs/seed-$s.log; replay with KV_MONKEY_SEED=$s"
    return 1
  fi
}

end=$((SECONDS + minutes * 60))
failed=0
while ((SECONDS + per_seed * 60 <= end + 30)) && ((failed == 0)); do
  pids=()
  for ((j = 0; j < jobs; ++j)); do
    play "$seed" &
    pids+=($!)
    seed=$((seed + 1))
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
  done
done
if ((failed)); then
  exit 1
fi
echo "The monkey found nothing."
