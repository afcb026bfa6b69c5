# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the benchmark scripts once `platforms` is set: a scratch folder, removed on exit,
# and for the xcb platform with no DISPLAY set, an Xvfb of its own, stopped on exit.
scratch="$(mktemp -d)"
# A runtime folder of the runs' own: with the player's, a game already running there would
# take each start as a second one, which only shows the first and ends.
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
xvfb_pid=""
cleanup() {
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

if [[ " $platforms " == *" xcb"* && -z "${DISPLAY:-}" ]]; then
  # Xvfb picks a free display and writes its number once it is ready.
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3> "$scratch/display" 2> /dev/null &
  xvfb_pid=$!
  for ((i = 0; i < 100; i++)); do
    [[ -s "$scratch/display" ]] && break
    sleep 0.05
  done
  export DISPLAY=":$(cat "$scratch/display")"
fi
